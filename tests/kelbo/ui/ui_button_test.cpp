// The framework's buttons and toggles through real taps: states following the pointer, the click guard,
// refused clicks doing nothing for every kind, and toggles over a shared boolean.
#include <gtest/gtest.h>

#include "core/Application.h"
#include "kelbo/ui/UIAnimation.h"
#include "kelbo/ui/UIBtn.h"
#include "kelbo/ui/UIToggle.h"
#include "kelbo/ui/ui_fixture.h"

using namespace Kelbo;

namespace {

// Taps buttons and toggles at the canvas centre, where the fixture places its elements, and tells
// the state last played from the alpha of their canvas group. Each button or toggle is itself the
// controller its fades are registered with. Clicks and raised events go into one shared list, so
// their order can be compared as well as their number. Since everything sits at the same point, a
// test that needs a second button removes the first.
constexpr engine::Vector2 kCentre{360, 640};

class UIButtonTest : public kelbo_ui_testing::FrameworkTest {
protected:
    // A button whose Normal, Pressed and Disabled states each fade its group to a value of their own,
    // so the alpha tells which state played last.
    template <class B = UIBtn>
    B* MakeButton() {
        auto* go = Element("Button");
        auto* button = go->AddComponent<B>();
        for (auto [state, alpha] : {std::pair{UIAnimationStateType::Normal, 1.0f},
                                    {UIAnimationStateType::Pressed, 0.5f},
                                    {UIAnimationStateType::Disabled, 0.2f}}) {
            auto* fade = go->AddComponent<UIAnimationFade>();
            fade->controller = button;
            fade->stateType = state;
            fade->endValue = alpha;
            // Short enough to finish within the ten frames the tests wait before they read the
            // alpha.
            fade->duration = 0.05f;
            // The fade was enabled when it was added, before it had a controller, so it is
            // registered by hand.
            button->RegisterAnimation(fade);
        }
        button->onClick.AddListener([this] { seen.push_back("click"); });
        button->eventClick = &clicked;
        // The tests expect this entry after "click": onClick runs before the event is raised.
        clicked.AddListener(WUXLib::Callback<>([this] { seen.push_back("event"); }));
        return button;
    }
    float Alpha(engine::Component* c) { return c->GetComponent<engine::CanvasGroup>()->alpha(); }

    // Buttons hold its address, so it is a member of the fixture and not a local of MakeButton.
    GameEvent clicked;
};

TEST_F(UIButtonTest, StatesFollowThePointerAndTheInteractableFlag) {
    auto* button = MakeButton();
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(button), 1.0f);  // Normal at start
    sim.Press(kCentre);
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(button), 0.5f);
    sim.Release(kCentre);
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(button), 1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "event"}));

    // Changing the flag plays Disabled by itself, with no pointer involved.
    button->Interactable(false);
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(button), 0.2f);
    Tap(kCentre);
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(button), 0.2f);  // no Pressed, no Normal while not interactable
    EXPECT_EQ(seen.size(), 2u);

    // 0.7 is the end value of none of the three states, so an animation played by mistake would
    // show.
    button->GetComponent<engine::CanvasGroup>()->SetAlpha(0.7f);
    button->Interactable(false);  // the same value: no animation
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(button), 0.7f);
}

TEST_F(UIButtonTest, TheClickGuardRefusesClicksForItsInterval) {
    auto* button = MakeButton();
    button->preventSpam = true;
    button->preventSpamInterval = 0.3f;
    Frames(1);
    Tap(kCentre);  // two frames
    // The second tap comes about 0.1 s into the 0.3 s interval, so the list keeps its two entries.
    Seconds(0.1f);
    Tap(kCentre);
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "event"}));
    // The guard works through the interactable flag itself, so callers see the button as not
    // interactable until the interval ends.
    EXPECT_FALSE(button->Interactable());
    // Together with the frames of the taps this passes 0.3 s; the next tap is accepted and adds
    // two entries.
    Seconds(0.2f);
    Tap(kCentre);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(engine::Application::isPaused());
}

TEST_F(UIButtonTest, ASetFalseDuringTheGuardIsUndoneAtItsEnd) {
    auto* button = MakeButton();
    button->preventSpam = true;
    Frames(1);
    Tap(kCentre);
    button->Interactable(false);
    // Long enough for the default interval to run out. The guard then sets the flag to true
    // whatever was set in between, so the caller's false is lost.
    Seconds(0.4f);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(UIButtonTest, RefusedClicksOfTheVariantsDoNothing) {
    // The address is on the list from the start, so its absence from the log after the first tap
    // comes from the refused click and not from the list.
    engine::Application::SetAllowedUrls({"https://example.org/terms"});
    auto* link = MakeButton<UIBtnURL>();
    link->url = "https://example.org/terms";
    link->Interactable(false);
    Frames(1);
    Tap(kCentre);
    EXPECT_FALSE(log->Contains("example.org"));
    link->Interactable(true);
    Tap(kCentre);
    EXPECT_TRUE(log->Contains("not opened): https://example.org/terms"));
    // The list is set through a static call and not through the button, so it is emptied here
    // instead of being left for later tests.
    engine::Application::SetAllowedUrls({});
    engine::Object::Destroy(&link->gameObject());
    Frames(1);

    auto* raiser = MakeButton<UIBtnStringEvent>();
    raiser->_event = RecordingEvent("text");
    raiser->_value = "hello";
    raiser->preventSpam = true;
    Frames(1);
    Tap(kCentre);
    Seconds(0.1f);
    Tap(kCentre);
    // Counts one entry instead of comparing the list, which also holds the clicks of the link
    // button. The second tap fell within the default guard interval.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "text:hello"), 1);
}

TEST_F(UIButtonTest, AStringButtonWithoutAnEventLogsInsteadOfCrashing) {
    auto* raiser = MakeButton<UIBtnStringEvent>();
    Frames(1);
    Tap(kCentre);
    // The missing event does not stop the ordinary click callback or eventClick.
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "event"}));
    EXPECT_TRUE(log->Contains("has no event to raise", engine::LogLevel::Error));
    (void)raiser;
}

class UIToggleTest : public kelbo_ui_testing::FrameworkTest {
protected:
    UIToggle* MakeToggle(BoolVariable& variable) {
        auto* go = Element("Toggle");
        auto* toggle = go->AddComponent<UIToggle>();
        // The reference points at the caller's variable, so a click changes that variable and not
        // a copy inside the toggle.
        toggle->isOn = BoolReference(&variable);
        for (auto [state, alpha] :
             {std::pair{UIAnimationStateType::On, 1.0f}, {UIAnimationStateType::Off, 0.3f}}) {
            auto* fade = go->AddComponent<UIAnimationFade>();
            fade->controller = toggle;
            fade->stateType = state;
            fade->endValue = alpha;
            toggle->RegisterAnimation(fade);
        }
        return toggle;
    }
};

TEST_F(UIToggleTest, StartsSnappedToTheValueAndFlipsItOnEveryClick) {
    BoolVariable music;
    // Set before the listener is added, so the count covers only the changes made by taps.
    music.SetAuthoredValue(false);
    int raised = 0;
    music.AddListener(WUXLib::Callback<>([&] { ++raised; }));
    auto* toggle = MakeToggle(music);
    Frames(1);
    // A single frame has passed, so 0.3 can only come from snapping to Off.
    EXPECT_FLOAT_EQ(toggle->GetComponent<engine::CanvasGroup>()->alpha(), 0.3f);  // no tween at start
    Tap(kCentre);
    Tap(kCentre);  // quick succession: the second state supersedes the first
    Tap(kCentre);
    Seconds(0.5f);
    // Three flips from false go true, false, true, and each raises the variable once.
    EXPECT_TRUE(music.Value());
    EXPECT_EQ(raised, 3);
    EXPECT_FLOAT_EQ(toggle->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace
