/*
 * Checks how simulated presses, moves and releases turn into pointer events: which element is hit,
 * who gets enter, down, up, click, exit and drag, and in what order. Components on the elements
 * append to the shared `events` list, so one comparison covers the order across elements. Gestures
 * of several steps are queued first, with later steps given a frame number counted from the
 * current frame, and then run by a single Frames call that has to reach the last step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Time.h"
#include "support/CaseName.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/EventTrigger.h"
#include "ui/Text.h"
#include "ui_fixture.h"

namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Color;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using ui_testing::Recorder;
using Strings = std::vector<std::string>;

class EventSystemTest : public ui_testing::UiTest {
protected:
    // Entries read `name:kind`, such as `a:enter`, and all recorders of a test write to the same
    // list.
    Recorder* Record(engine::Component* c) { return c->gameObject().AddComponent<Recorder>(&events); }
    // Keeps the click entries and cuts the 6 characters of `:click`, so `button:click` gives
    // `button`. Several clicks stay in order.
    Strings Clicks() const {
        Strings out;
        for (auto& e : events)
            if (e.ends_with(":click")) out.push_back(e.substr(0, e.size() - 6));
        return out;
    }
};

// Which element takes a tap at the screen centre, where everything below overlaps.
struct StackCase;

// StackCase is only declared above because each type mentions the other. The using lines make the
// helpers public, as the build functions are lambdas outside the class and reach the fixture by
// reference.
class TopmostTarget : public EventSystemTest, public ::testing::WithParamInterface<StackCase> {
public:
    using EventSystemTest::Backdrop;
    using EventSystemTest::Box;
    using EventSystemTest::MakeCanvas;
    using EventSystemTest::Record;
};

struct StackCase {
    const char* name;
    // Runs inside the test, after set-up; the table itself is made before the fixture exists, so
    // the fixture comes in as an argument.
    std::function<void(TopmostTarget&)> build;
    Strings clicked;
};

TEST_P(TopmostTarget, TakesTheClick) {
    const StackCase& c = GetParam();
    c.build(*this);
    Tap({360, 640});
    EXPECT_EQ(Clicks(), c.clicked) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, TopmostTarget,
    ::testing::Values(StackCase{"the later sibling draws above",
                                [](TopmostTarget& t) {
                                    Canvas* canvas = t.MakeCanvas();
                                    t.Record(t.Box(canvas, "first", {0, 0}, {200, 200}));
                                    // Spans x 280 to 480 against 260 to 460 for the first, so the
                                    // tap at 360 is inside both.
                                    t.Record(t.Box(canvas, "second", {20, 0}, {200, 200}));
                                },
                                {"second"}},
                      StackCase{"a higher sorting order wins though made first",
                                [](TopmostTarget& t) {
                                    // Made first, so only the order of 5 can put it above.
                                    t.Record(t.Box(t.MakeCanvas("Top", 5), "top", {0, 0}, {200, 200}));
                                    t.Record(t.Box(t.MakeCanvas("Bottom", 0), "bottom", {0, 0}, {200, 200}));
                                },
                                {"top"}},
                      StackCase{"equal orders: the canvas opened later is above",
                                [](TopmostTarget& t) {
                                    t.Record(t.Box(t.MakeCanvas("Game"), "game", {0, 0}, {200, 200}));
                                    t.Record(t.Box(t.MakeCanvas("Panel"), "panel", {0, 0}, {200, 200}));
                                },
                                {"panel"}},
                      StackCase{"a clear full-screen backdrop blocks the button below",
                                [](TopmostTarget& t) {
                                    t.Record(t.Box(t.MakeCanvas("Game"), "button", {0, 0}, {200, 200}));
                                    // Carries no recorder: what counts is that the tap does not
                                    // reach the button beneath it.
                                    t.Backdrop(t.MakeCanvas("Panel"), "backdrop");
                                },
                                {}},
                      StackCase{"a backdrop that is no raycast target lets the tap through",
                                [](TopmostTarget& t) {
                                    t.Record(t.Box(t.MakeCanvas("Game"), "button", {0, 0}, {200, 200}));
                                    t.Backdrop(t.MakeCanvas("Panel"), "backdrop")->SetRaycastTarget(false);
                                },
                                {"button"}},
                      StackCase{"a group that does not block raycasts lets the tap through",
                                [](TopmostTarget& t) {
                                    t.Record(t.Box(t.MakeCanvas("Game"), "button", {0, 0}, {200, 200}));
                                    Canvas* panel = t.MakeCanvas("Panel");
                                    // Set on the canvas object, so it covers the backdrop added
                                    // under it afterwards.
                                    panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                                    t.Backdrop(panel, "backdrop");
                                },
                                {"button"}},
                      StackCase{"a label without a handler passes the click to its button",
                                [](TopmostTarget& t) {
                                    Image* button = t.Box(t.MakeCanvas(), "button", {0, 0}, {200, 200});
                                    t.Record(button);
                                    // Covers the centre and is hit first, being drawn above its
                                    // parent; the click then climbs to the button.
                                    t.Box(button, "label", {0, 0}, {100, 50});
                                },
                                {"button"}},
                      StackCase{"a hidden panel takes nothing",
                                [](TopmostTarget& t) {
                                    t.Record(t.Box(t.MakeCanvas("Game"), "button", {0, 0}, {200, 200}));
                                    Canvas* panel = t.MakeCanvas("Panel");
                                    t.Record(t.Box(panel, "panel", {0, 0}, {200, 200}));
                                    // The panel is recorded too, so a hit on it while hidden would
                                    // show as `panel`.
                                    panel->gameObject().SetActive(false);
                                },
                                {"button"}},
                      StackCase{"an element scaled to nothing takes nothing",
                                [](TopmostTarget& t) {
                                    Canvas* canvas = t.MakeCanvas();
                                    t.Record(t.Box(canvas, "below", {0, 0}, {200, 200}));
                                    Image* popup = t.Box(canvas, "popup", {0, 0}, {200, 200});
                                    t.Record(popup);
                                    // A zero scale leaves no area to hit and no way to map the tap
                                    // back into the rectangle.
                                    popup->transform().SetLocalScale({0, 0, 0});
                                },
                                {"below"}},
                      StackCase{"a tap outside every element clicks nothing",
                                [](TopmostTarget& t) {
                                    t.Record(t.Box(t.MakeCanvas(), "aside", {300, 500}, {50, 50}));
                                },
                                {}}),
    testing_support::CaseName());

TEST_F(EventSystemTest, PressAndReleaseOverDifferentObjectsClickNeither) {
    Canvas* canvas = MakeCanvas();
    Record(Box(canvas, "a", {-200, 0}, {100, 100}));
    Record(Box(canvas, "b", {200, 0}, {100, 100}));
    sim.Press({160, 640});
    // Frames are given relative to the current one, so press, move and release each fall in a
    // frame of their own.
    sim.Move({560, 640}, 0, engine::Time::frameCount() + 2);
    sim.Release({560, 640}, 0, engine::Time::frameCount() + 3);
    Frames(4);
    // The release goes to a, which was pressed, though the finger is over b. The two differ, so no
    // click follows, and lifting the finger ends the hover on b.
    EXPECT_EQ(events, (Strings{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
}

TEST_F(EventSystemTest, MovingBetweenChildrenKeepsTheParentEntered) {
    Canvas* canvas = MakeCanvas();
    Image* panel = Box(canvas, "panel", {0, 0}, {600, 200});
    Record(panel);
    Record(Box(panel, "left", {-150, 0}, {100, 100}));
    Record(Box(panel, "right", {150, 0}, {100, 100}));
    sim.Press({210, 640});
    sim.Move({510, 640}, 0, engine::Time::frameCount() + 2);
    sim.Release({510, 640}, 0, engine::Time::frameCount() + 3);
    Frames(4);
    // Enter climbs from the child to the panel, while down stops at the child that handles it. The
    // move swaps left for right only, because the panel is the parent of both; it gets its exit
    // when the finger lifts.
    EXPECT_EQ(events, (Strings{"left:enter", "panel:enter", "left:down", "left:exit", "right:enter",
                               "left:up", "right:exit", "panel:exit"}));
}

TEST_F(EventSystemTest, IsPointerOverGameObjectWhileAFingerIsDownOverATarget) {
    Canvas* canvas = MakeCanvas();
    Box(canvas, "button", {0, 0}, {200, 200});
    Box(canvas, "decoration", {0, 400}, {200, 200})->SetRaycastTarget(false);
    EventSystem* es = EventSystem::current();
    // Finger ids need not start at 0: the second case presses finger 2 alone.
    struct Case {
        Vector2 at;
        int finger;
        bool over;
    } cases[] = {
        {{360, 640}, 0, true},    // the mouse over the button
        {{360, 640}, 2, true},    // a finger over it
        {{20, 20}, 0, false},     // over nothing
        {{360, 1040}, 0, false},  // over an element that is no raycast target
    };
    // Each round checks before, during and after the touch, so a state left over from one case
    // does not pass unnoticed into the next.
    for (const Case& c : cases) {
        EXPECT_FALSE(es->IsPointerOverGameObject(c.finger));
        sim.Press(c.at, c.finger);
        Frames(1);
        EXPECT_EQ(es->IsPointerOverGameObject(c.finger), c.over) << c.at.x << "," << c.at.y;
        EXPECT_FALSE(es->IsPointerOverGameObject(c.finger + 1));  // another pointer is not down
        sim.Release(c.at, c.finger);
        Frames(2);
        EXPECT_FALSE(es->IsPointerOverGameObject(c.finger));
    }
}

// Pointer events of an event trigger, plus drag.
class DragLog : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    explicit DragLog(Strings* log) : log_(log) {}
    void OnBeginDrag(engine::PointerEventData& e) override { Add("begin", e); }
    void OnDrag(engine::PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Add("end", e); }

private:
    void Add(const char* kind, engine::PointerEventData& e) {
        // Records the pointer's x at the time of the event, cut to a whole number, so a start at
        // 400 reads `begin@400`.
        log_->push_back(std::string(kind) + "@" + std::to_string(static_cast<int>(e.position.x)));
    }
    Strings* log_;
};

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndTakesThePressFromAButtonInside) {
    Canvas* canvas = MakeCanvas();
    Image* list = Box(canvas, "list", {0, 0}, {600, 600});
    list->gameObject().AddComponent<DragLog>(&events);
    Record(Box(list, "item", {0, 0}, {200, 100}));
    const long long f = engine::Time::frameCount();
    sim.Press({360, 640});
    sim.Move({365, 640}, 0, f + 2);  // below the 10 px threshold
    // 40 pixels from the press, so the drag begins here: the list gets begin, the item loses its
    // press with an up, and the first drag comes at the same position. Begin reports 400, not the
    // press at 360, and the item gets no click at the end.
    sim.Move({400, 640}, 0, f + 3);
    sim.Move({420, 640}, 0, f + 4);
    sim.Release({420, 640}, 0, f + 5);
    Frames(6);
    EXPECT_EQ(events, (Strings{"item:enter", "item:down", "begin@400", "item:up", "drag@400", "drag@420",
                               "end@420", "item:exit"}));
}

TEST_F(EventSystemTest, EventTriggerEntriesRunByKind) {
    Canvas* canvas = MakeCanvas();
    auto* trigger =
        Box(canvas, "trigger", {0, 0}, {200, 200})->gameObject().AddComponent<engine::EventTrigger>();
    // The name is captured by copy because the callback runs after this call has returned.
    auto add = [&](engine::EventTriggerType kind, std::string name) {
        engine::EventTrigger::Entry e;
        e.eventID = kind;
        e.callback.AddListener([this, name](engine::PointerEventData&) { events.push_back(name); });
        trigger->triggers.push_back(std::move(e));
    };
    add(engine::EventTriggerType::PointerDown, "down 1");
    add(engine::EventTriggerType::PointerClick, "click");
    add(engine::EventTriggerType::PointerDown, "down 2");
    add(engine::EventTriggerType::Drag, "drag");
    // An entry that removes every entry of its kind while they run.
    engine::EventTrigger::Entry eraser;
    eraser.eventID = engine::EventTriggerType::PointerUp;
    // The entry being run is among those it erases, so the dispatch has to cope with the list
    // shrinking under it.
    eraser.callback.AddListener([&](engine::PointerEventData&) {
        events.push_back("up");
        std::erase_if(trigger->triggers,
                      [](auto& e) { return e.eventID == engine::EventTriggerType::PointerUp; });
    });
    trigger->triggers.push_back(std::move(eraser));
    Tap({360, 640});
    Tap({360, 640});
    // Both down entries run in the order added. The second tap has no up entry left, and the drag
    // entry stays silent because a tap does not move.
    EXPECT_EQ(events, (Strings{"down 1", "down 2", "up", "click", "down 1", "down 2", "click"}));
}

TEST_F(EventSystemTest, AHandlerDestroyingTheButtonEndsTheGestureQuietly) {
    Canvas* canvas = MakeCanvas();
    auto* trigger =
        Box(canvas, "button", {0, 0}, {200, 200})->gameObject().AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry e;
    e.eventID = engine::EventTriggerType::PointerDown;
    // Destroys the trigger that owns this callback while it runs, so nothing may use `trigger`
    // after the tap.
    e.callback.AddListener(
        [&](engine::PointerEventData&) { engine::Object::DestroyImmediate(&trigger->gameObject()); });
    trigger->triggers.push_back(std::move(e));
    // Made after the button but moved to the front of the sibling list, which puts it underneath.
    // The release lands on it once the button is gone.
    Record(Backdrop(canvas, "behind"))->gameObject().transform().SetAsFirstSibling();
    Tap({360, 640});
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Clicks(), Strings{});  // the release over what now lies there is no click of the pressed one
}

TEST_F(EventSystemTest, NothingReachesTheUiWhileTheEngineIsFrozen) {
    Record(Box(MakeCanvas(), "button", {0, 0}, {200, 200}));
    engine::Engine::SetFrozen(true);
    Tap({360, 640});
    engine::Engine::SetFrozen(false);
    // Frames after the thaw would deliver a tap that had merely been held back; the list must
    // still be empty.
    Frames(2);
    EXPECT_EQ(events, Strings{});
    // Shows that the freeze left no stuck pointer: a fresh tap clicks as usual.
    Tap({360, 640});
    EXPECT_EQ(Clicks(), Strings{"button"});
}

}  // namespace
