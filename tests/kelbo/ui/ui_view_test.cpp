// Views and the UI manager: the show and hide orders (activation and callbacks in the frame of the call,
// the events only once the animations have ended), name lookups, and a view destroyed mid-change.
#include <gtest/gtest.h>

#include "kelbo/ui/UIAnimation.h"
#include "kelbo/ui/UIContainer.h"
#include "kelbo/ui/UIManager.h"
#include "kelbo/ui/ui_fixture.h"

using namespace Kelbo;

namespace {

// Shows and hides views through the UI manager and compares the order of callbacks and events,
// collected in one list. SetUp points both events of the manager's shared instance at recorders
// owned by the current fixture. Each view is the controller of its own two fades, and the list is
// read between steps of time to tell what happens inside the call and what waits for the
// animation.
class UIViewTest : public kelbo_ui_testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        manager = UIManager::Instance();
        manager->eventViewVisible = RecordingEvent("visible");
        manager->eventViewHidden = RecordingEvent("hidden");
    }

    // A view with a 0.3 s fade in and out; its callbacks note what they saw.
    UIView* MakeView(const std::string& viewName, bool active) {
        // The object's name differs from viewName, so a lookup by the object's name would find
        // nothing.
        auto* go = Element("View " + viewName);
        auto* view = go->AddComponent<UIView>();
        view->viewName = viewName;
        for (auto [state, end] :
             {std::pair{UIAnimationStateType::Show, 1.0f}, {UIAnimationStateType::Hide, 0.0f}}) {
            auto* fade = go->AddComponent<UIAnimationFade>();
            fade->controller = view;
            fade->stateType = state;
            fade->endValue = end;
            // The view is assigned after the fade was enabled, so the fade has to be registered by
            // hand.
            view->RegisterAnimation(fade);
        }
        auto* group = go->GetComponent<engine::CanvasGroup>();
        view->onShow.AddListener([this, go, group] {
            // Alpha is multiplied by ten and cut to a whole number, so it compares reliably as
            // text: 0 gives 0 and 1 gives 10.
            seen.push_back("onShow active=" + std::to_string(go->activeSelf()) +
                           " alpha=" + std::to_string(static_cast<int>(group->alpha() * 10)));
        });
        view->onHide.AddListener(
            [this, go] { seen.push_back("onHide active=" + std::to_string(go->activeSelf())); });
        // Comes last, so an inactive view is already complete. Its fades take part only while
        // their object is active, so showing it has to activate it before playing the state.
        go->SetActive(active);
        return view;
    }

    UIManager* manager = nullptr;
};

TEST_F(UIViewTest, ShowActivatesAnnouncesAnimatesThenRaisesVisible) {
    UIView* view = MakeView("Shop", false);
    // Lets the onShow entry prove the order: alpha=0 means the callback ran before the fade moved
    // anything.
    view->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    manager->views = {view};
    manager->ShowView("Shop");
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"onShow active=1 alpha=0"}));
    Seconds(0.2f);
    EXPECT_EQ(seen.size(), 1u);  // the animation is still running
    // 0.4 s in total, past the fade of 0.3 s, so the visible event has been raised.
    Seconds(0.2f);
    EXPECT_EQ(seen.back(), "visible:Shop");
    EXPECT_FLOAT_EQ(view->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

TEST_F(UIViewTest, HideAnimatesAnnouncesDeactivatesThenRaisesHidden) {
    UIView* view = MakeView("Shop", true);
    manager->HideView(view);  // need not be in the list
    Seconds(0.2f);
    // Unlike onShow, the hide callback waits for the animation, so nothing is recorded at 0.2 s.
    EXPECT_TRUE(seen.empty());
    Seconds(0.2f);
    // active=1 shows that onHide runs before the object is deactivated.
    EXPECT_EQ(seen, (std::vector<std::string>{"onHide active=1", "hidden:Shop"}));
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(UIViewTest, NameLookupsTakeTheFirstExactMatch) {
    UIView* first = MakeView("Dup", false);
    UIView* second = MakeView("Dup", false);
    UIView* unnamed = MakeView("", false);
    // Both views named Dup are in the list, so its order decides which one is shown.
    manager->views = {first, second, unnamed};
    manager->ShowView("Dup");
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    manager->ShowView("dup");  // case matters: nothing happens
    manager->ShowView("");
    EXPECT_TRUE(unnamed->gameObject().activeSelf());
}

TEST_F(UIViewTest, AViewWithoutAnimationsHidesAtOnce) {
    auto* go = Element("Plain");
    auto* view = go->AddComponent<UIView>();
    view->viewName = "Plain";
    manager->HideView(view);
    Frames(3);  // the empty sequence completes, the view's routine ends, then the manager's
    EXPECT_FALSE(go->activeSelf());
    // This view is built without MakeView and has no onHide listener, so only the event is
    // recorded.
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden:Plain"}));
}

TEST_F(UIViewTest, AViewDestroyedMidShowEndsTheRoutineRaisingNothing) {
    UIView* view = MakeView("Gone", false);
    view->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    manager->ShowView(view);
    // A third of the way through the 0.3 s fade, so the routine is still waiting when its view is
    // destroyed.
    Seconds(0.1f);
    engine::Object::Destroy(&view->gameObject());
    // Well past the time at which the visible event would have been raised.
    Seconds(0.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"onShow active=1 alpha=0"}));
}

TEST_F(UIViewTest, AnUnsetEventIsLoggedNotRaised) {
    UIView* view = MakeView("Quiet", true);
    // The instance is shared, but SetUp assigns both events again before each test of this
    // fixture.
    manager->eventViewHidden = nullptr;
    manager->HideView(view);
    Seconds(0.4f);
    // The missing event costs only the notification; the view is still deactivated.
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_TRUE(log->Contains("no hidden event", engine::LogLevel::Error));
}

}  // namespace
