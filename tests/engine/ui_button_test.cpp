/*
 * Drives a button and a toggle through simulated taps and checks which listeners run, when clicks
 * are refused, and how a press shows in colour or scale. The fixture puts one 200 by 100 button in
 * the middle of the screen; a test changes it, taps or presses it, and then reads the shared
 * `events` list, a counter, the log or the drawn state. `events` keeps growing across clicks, so a
 * test that compares it after each of two clicks clears it in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Time.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using engine::Selectable;
using engine::Toggle;
using Strings = std::vector<std::string>;

class ButtonTest : public ui_testing::UiTest {
protected:
    // The button shares its object with the image. No test names a target graphic, so the colour
    // test depends on the button tinting the image beside it.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        image = Box(canvas, "button", {0, 0}, {200, 100});
        button = image->gameObject().AddComponent<Button>();
    }
    // The button's centre: the box spans x 260 to 460 and y 590 to 690. Tests read results right
    // after this returns.
    void Click() { Tap({360, 640}); }

    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
};

// A panel component whose method is bound to the button.
class Panel : public engine::Component {
public:
    void Close() { ++closed; }
    void Other() { ++other; }
    int closed = 0, other = 0;
};

TEST_F(ButtonTest, ListenersRunInTheOrderAddedWithPersistentResponsesFirst) {
    auto* panel = canvas->gameObject().AddComponent<Panel>();
    button->onClick.AddListener([&] { events.push_back("runtime 1"); });
    // Added second yet expected first; the runtime listeners keep their own order behind it.
    button->onClick.AddPersistentListener(panel, [&] { events.push_back("persistent"); });
    button->onClick.AddListener([&] { events.push_back("runtime 2"); });
    button->onClick.AddListener(panel, &Panel::Close);
    Click();
    EXPECT_EQ(events, (Strings{"persistent", "runtime 1", "runtime 2"}));
    EXPECT_EQ(panel->closed, 1);

    // RemoveAllListeners leaves the responses bound with the scene.
    button->onClick.RemoveAllListeners();
    events.clear();
    Click();
    EXPECT_EQ(events, Strings{"persistent"});
    // Still 1 after two clicks: a method bound with AddListener goes with the other runtime
    // listeners.
    EXPECT_EQ(panel->closed, 1);
}

// Three listeners a, b, c; `a` changes the list while the click runs.
class RemovalDuringClick : public ButtonTest, public ::testing::WithParamInterface<int> {};

TEST_P(RemovalDuringClick, ChangesTakeEffectAsTheListSays) {
    using Id = engine::Event<>::ListenerId;
    // Filled after `a` is built, but `a` holds the array by reference and reads it only when the
    // click runs.
    Id ids[3] = {};
    const int mode = GetParam();
    auto a = [&, mode] {
        events.push_back("a");
        if (mode == 0) button->onClick.RemoveListener(ids[1]);  // a later one: skipped at once
        if (mode == 1) button->onClick.RemoveListener(ids[0]);  // itself: this run completes
        if (mode == 2) button->onClick.AddListener([&] { events.push_back("d"); });  // from the next click
        if (mode == 3) button->onClick.RemoveAllListeners();
    };
    ids[0] = button->onClick.AddListener(a);
    ids[1] = button->onClick.AddListener([&] { events.push_back("b"); });
    ids[2] = button->onClick.AddListener([&] { events.push_back("c"); });
    // Indexed by mode, then by first and second click. In mode 2 each click adds one more d: the
    // second click runs the d from the first and adds another, which would be heard on a third.
    const Strings expected[4][2] = {
        {{"a", "c"}, {"a", "c"}},
        {{"a", "b", "c"}, {"b", "c"}},
        {{"a", "b", "c"}, {"a", "b", "c", "d"}},
        {{"a"}, {}},
    };
    Click();
    EXPECT_EQ(events, expected[mode][0]);
    events.clear();
    Click();
    EXPECT_EQ(events, expected[mode][1]);
}

// The parameter is the index, so this list, the branches in `a` and the rows of `expected` must
// stay in the same order. googletest allows no spaces in these names.
std::string ChangeName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"RemovesALaterOne", "RemovesItself", "AddsOne", "RemovesAll"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Modes, RemovalDuringClick, ::testing::Values(0, 1, 2, 3), ChangeName);

TEST_F(ButtonTest, BoundMethodsAreRemovedByNamingThemAndSkippedOnceTheirObjectIsGone) {
    auto* panelObject = engine::GameObject::Create("Panel");
    auto* panel = panelObject->AddComponent<Panel>();
    button->onClick.AddListener(panel, &Panel::Close);
    button->onClick.AddListener(panel, &Panel::Other);
    // Object and method together identify the listener, so Other on the same panel stays.
    button->onClick.RemoveListener(panel, &Panel::Close);
    Click();
    EXPECT_EQ(panel->closed, 0);
    EXPECT_EQ(panel->other, 1);

    // The panel has an object of its own, so the button survives this and can be clicked again.
    // `panel` dangles from here on.
    engine::Object::DestroyImmediate(panelObject);
    Click();  // would touch a destroyed panel
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    // Throws first, so `after` can appear only if the exception is caught before the rest of the
    // list is given up.
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    button->onClick.AddListener([&] { events.push_back("after"); });
    Click();
    EXPECT_EQ(events, Strings{"after"});
    EXPECT_TRUE(log->Contains("boom", engine::LogLevel::Error));
}

TEST_F(ButtonTest, AListenerMayDestroyTheButtonItRunsFor) {
    // Destroys the button in the middle of its own click, so the remaining listeners have to be
    // reachable without it. `button` must not be used after the click.
    button->onClick.AddListener([&] { engine::Object::DestroyImmediate(&button->gameObject()); });
    button->onClick.AddListener([&] { events.push_back("second"); });
    Click();
    EXPECT_EQ(events, Strings{"second"});
    Frames(2);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(ButtonTest, ClicksAreRefusedWhileNotInteractable) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Each `on` undoes its `off`, so the next case starts with a working button; the group case
    // removes the component it added.
    struct Case {
        const char* name;
        std::function<void()> off, on;
    } cases[] = {
        {"own switch", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
        {"canvas group", [&] { canvas->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         [&] { engine::Object::DestroyImmediate(canvas->gameObject().GetComponent<CanvasGroup>()); }},
        {"component disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        clicks = 0;
        c.off();
        Click();
        EXPECT_EQ(clicks, 0) << c.name;
        c.on();
        Click();
        EXPECT_EQ(clicks, 1) << c.name;
    }
}

TEST_F(ButtonTest, ANonInteractableGroupStillBlocksTouchesBelow) {
    int below = 0;
    // A button under the panel's button, on a lower canvas.
    Canvas* game = MakeCanvas("Game", -1);
    Box(game, "game button", {0, 0}, {200, 100})
        ->gameObject()
        .AddComponent<Button>()
        ->onClick.AddListener([&] { ++below; });
    // Only interactability is turned off. The group still blocks raycasts, so the tap hits the
    // upper button and ends there.
    canvas->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Click();
    EXPECT_EQ(below, 0);
}

TEST_F(ButtonTest, ColourTransitionTintsTheTargetGraphicInRealTime) {
    Selectable::ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    colors.disabledColor = Color(1, 1, 1, 0.25f);
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    // The tint multiplies the image's own colour: red 1 times 0.5 gives 0.5 when pressed, and
    // alpha 1 times 0.25 gives 0.25 when disabled.
    image->SetColor(Color(1, 0, 0, 1));
    engine::Time::SetTimeScale(0);  // transitions do not follow game time
    sim.Press({360, 640});
    Frames(1);
    EXPECT_LT(image->drawColor().r, 0.99f);  // on its way
    EXPECT_GT(image->drawColor().r, 0.51f);
    Frames(10);
    EXPECT_NEAR(image->drawColor().r, 0.5f, 1e-3f);
    sim.Release({360, 640});
    Frames(10);
    EXPECT_NEAR(image->drawColor().r, 1.0f, 1e-3f);
    button->SetInteractable(false);
    Frames(10);
    EXPECT_NEAR(image->drawColor().a, 0.25f, 1e-3f);
}

TEST_F(ButtonTest, ScaleTransitionScalesThePressedButtonAndKeepsOtherScaleChanges) {
    button->SetTransition(Selectable::Transition::Scale);
    Selectable::ScaleBlock scales;
    scales.pressedScale = 0.8f;
    scales.duration = 0.05f;
    button->SetScales(scales);
    // The pressed factor applies on top of this: 2 times 0.8 is 1.6, and release returns to 2, not
    // to 1.
    button->transform().SetLocalScale({2, 2, 1});
    sim.Press({360, 640});
    Frames(10);
    EXPECT_NEAR(button->transform().localScale().x, 1.6f, 1e-4f);
    sim.Release({360, 640});
    Frames(10);
    EXPECT_NEAR(button->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(button->transform().localScale().z, 1.0f, 1e-4f);
}

TEST_F(ButtonTest, ToggleFlipsAndNotifiesTheNewValue) {
    auto* toggleImage = Box(canvas, "toggle", {0, 300}, {100, 100});
    auto* toggle = toggleImage->gameObject().AddComponent<Toggle>();
    auto* check = Box(toggleImage, "check", {0, 0}, {50, 50});
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    ASSERT_TRUE(toggle->isOn());
    Tap({360, 940});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Tap({360, 940});
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOn(true);  // no change: no notification
    // Changes the state and hides the check mark, but adds no third entry to `values`.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check->enabled());
}

}  // namespace
