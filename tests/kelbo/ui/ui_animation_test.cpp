// States of the UI framework's elements: animations register while enabled, a state plays all of its
// animations together with their own delays, a later request supersedes the running one, and snapping
// jumps to the end values without touching a running sequence.
#include <gtest/gtest.h>

#include "kelbo/ui/UIAnimation.h"
#include "kelbo/ui/UIAnimationController.h"
#include "kelbo/ui/ui_fixture.h"
#include "ui/RectTransform.h"

using namespace Kelbo;
using engine::Vector3;

namespace {

// Plays animation components on one panel and reads the outcome from its alpha, position and
// scale. Each animation is registered with the panel's controller under a state; StateCoroutine
// plays the animations of one state as a sequence, while StateImmediately writes their end values
// without waiting. Fades of different states share the same canvas group, so they compete for one
// alpha. Tests advance time in frames or seconds and check between the steps.
class UIAnimationTest : public kelbo_ui_testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        element = Element("Panel");
        controller = element->AddComponent<UIAnimationController>();
        group = element->GetComponent<engine::CanvasGroup>();
        rect = dynamic_cast<engine::RectTransform*>(&element->transform());
    }

    // Begin and end values keep the component's defaults. A test that needs others sets them after
    // this returns and before it plays the state.
    template <class T>
    T* Anim(UIAnimationStateType state, float duration, float delay = 0) {
        auto* a = element->AddComponent<T>();
        a->controller = controller;
        a->stateType = state;
        a->duration = duration;
        a->delay = delay;
        // AddComponent enabled it before the controller was set: register as enabling would.
        controller->RegisterAnimation(a);
        return a;
    }

    // The routine runs up to its first wait inside this call, so begin values and seq() can be
    // checked right afterwards without a frame passing.
    void Play(UIAnimationStateType state) { controller->StartCoroutine(controller->StateCoroutine(state)); }

    engine::GameObject* element = nullptr;
    UIAnimationController* controller = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(UIAnimationTest, RegistrationFollowsEnablingWithoutRepeats) {
    auto* fade = Anim<UIAnimationFade>(UIAnimationStateType::Show, 0.3f);
    // Anim has already registered the fade, so a second entry here would make the count 2.
    controller->RegisterAnimation(fade);
    EXPECT_EQ(controller->animations().size(), 1u);
    fade->SetEnabled(false);
    EXPECT_TRUE(controller->animations().empty());
    controller->UnregisterAnimation(fade);  // not registered: nothing changes
    EXPECT_TRUE(controller->animations().empty());
    fade->SetEnabled(true);
    EXPECT_EQ(controller->animations().size(), 1u);

    // An animation on an inactive object takes part only once its object is active.
    auto* childObject = Element("Child", {10, 10}, rect);
    childObject->SetActive(false);
    auto* child = childObject->AddComponent<UIAnimationScale>();
    // Set while the object is still inactive, so activation alone registers the animation and no
    // call by hand is needed, unlike in Anim.
    child->controller = controller;
    EXPECT_EQ(controller->animations().size(), 1u);
    childObject->SetActive(true);
    EXPECT_EQ(controller->animations().size(), 2u);

    // Without a controller an animation never registers.
    auto* orphan = element->AddComponent<UIAnimationMove>();
    // Adding the component enabled it once already; switching it off and on runs the enabling
    // again with the controller still null.
    orphan->SetEnabled(false);
    orphan->SetEnabled(true);
    EXPECT_EQ(controller->animations().size(), 2u);
}

TEST_F(UIAnimationTest, AStatePlaysItsAnimationsTogetherWithTheirDelays) {
    // Starts at 0 so that the fade to its default end of 1 has a distance to cover.
    group->SetAlpha(0);
    Anim<UIAnimationFade>(UIAnimationStateType::Show, 0.3f);
    auto* scale = Anim<UIAnimationScale>(UIAnimationStateType::Show, 0.2f, 0.5f);
    scale->endValue = {2, 2, 2};
    auto* other = Anim<UIAnimationMove>(UIAnimationStateType::Hide, 0.3f);
    other->endValue = {50, 0, 0};

    Play(UIAnimationStateType::Show);
    Seconds(0.15f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);  // still in its delay
    // Now at 0.6 s: the fade ended at 0.3 s, and the scale is 0.1 s into its 0.2 s after waiting
    // 0.5 s.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_GT(rect->localScale().x, 1.0f);
    EXPECT_TRUE(controller->seq().IsActive());  // the longest delay plus duration is 0.7 s
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 2.0f);
    EXPECT_EQ(rect->localPosition(), Vector3(0, 0, 0));  // the Hide animation took no part
    Frames(2);
    EXPECT_FALSE(controller->seq().IsActive());
}

TEST_F(UIAnimationTest, CustomBeginValueShowsAtOnceAndMovesAfterTheDelay) {
    auto* move = Anim<UIAnimationMove>(UIAnimationStateType::Show, 0.5f, 0.5f);
    move->beginValueType = UIAnimationValueType::CustomValue;
    move->beginValue = {-300, 0, 0};
    move->endValue = {0, 0, 0};
    Play(UIAnimationStateType::Show);
    // No frame has passed since Play, so the custom begin value is written when the state starts,
    // not when the delay ends.
    EXPECT_EQ(rect->localPosition(), Vector3(-300, 0, 0));
    Seconds(0.45f);
    EXPECT_EQ(rect->localPosition(), Vector3(-300, 0, 0));
    // At 0.75 s the move is about half way through its 0.5 s, hence strictly between both ends.
    Seconds(0.3f);
    EXPECT_GT(rect->localPosition().x, -300.0f);
    EXPECT_LT(rect->localPosition().x, 0.0f);
}

TEST_F(UIAnimationTest, ALaterRequestSupersedesAndStartsFromWhereTheFirstStopped) {
    group->SetAlpha(0);
    Anim<UIAnimationFade>(UIAnimationStateType::Show, 1.0f);
    auto* hide = Anim<UIAnimationFade>(UIAnimationStateType::Hide, 1.0f);
    hide->endValue = 0;
    Play(UIAnimationStateType::Show);
    Seconds(0.5f);
    // Taken from the group instead of assumed to be 0.5, because time advances in whole frames and
    // the Hide fade continues from exactly this value.
    const float reached = group->alpha();
    EXPECT_NEAR(reached, 0.5f, 0.05f);
    Play(UIAnimationStateType::Hide);
    // One frame is enough: a Show tween still running would have raised the alpha above the value
    // just read.
    Frames(1);
    EXPECT_LE(group->alpha(), reached);  // the Show tween stopped where it was
    Seconds(0.5f);
    // Half of the Hide second has passed, so about 0.5 has become 0.25. A fade that started from 1
    // would be near 0.5 and fail.
    EXPECT_NEAR(group->alpha(), reached * 0.5f, 0.05f);
}

TEST_F(UIAnimationTest, AStateRoutineEndsWhenItsSequenceCompletesOrIsKilled) {
    Anim<UIAnimationFade>(UIAnimationStateType::Show, 0.5f);
    auto first = controller->StartCoroutine(controller->StateCoroutine(UIAnimationStateType::Show));
    // Well inside the 0.5 s fade, so the end of the first routine below cannot come from
    // completion.
    Seconds(0.2f);
    EXPECT_TRUE(engine::IsRunning(first));
    auto second = controller->StartCoroutine(controller->StateCoroutine(UIAnimationStateType::Hide));
    Frames(2);
    EXPECT_FALSE(engine::IsRunning(first));   // killed by the later request
    EXPECT_FALSE(engine::IsRunning(second));  // Hide has no animations: an empty sequence completes at once
}

TEST_F(UIAnimationTest, SnappingMovesEveryAnimationOfTheStateAndLeavesTheSequenceRunning) {
    group->SetAlpha(0);
    auto* move = Anim<UIAnimationMove>(UIAnimationStateType::Show, 1.0f);
    move->endValue = {100, 0, 0};
    auto* scale = Anim<UIAnimationScale>(UIAnimationStateType::Show, 1.0f);
    scale->endValue = {3, 3, 3};
    auto* fade = Anim<UIAnimationFade>(UIAnimationStateType::Off, 1.0f);
    fade->endValue = 0.25f;
    Play(UIAnimationStateType::Off);
    // Move and scale belong to Show while the running sequence holds only the Off fade, so the
    // snap and the sequence write different properties.
    controller->StateImmediately(UIAnimationStateType::Show);
    EXPECT_EQ(rect->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(rect->localScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(controller->seq().IsActive());
    // Past the full second of the fade; reaching 0.25 shows that the snap neither stopped nor
    // finished it.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
}

TEST_F(UIAnimationTest, AnAnimationDisabledMidSequenceKeepsPlaying) {
    group->SetAlpha(0);
    auto* fade = Anim<UIAnimationFade>(UIAnimationStateType::Show, 0.4f);
    Play(UIAnimationStateType::Show);
    Seconds(0.1f);
    // Disabling takes the fade out of the controller's list, but its tween is already part of the
    // running sequence and still reaches 1.
    fade->SetEnabled(false);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIAnimationTest, AMissingTargetIsLoggedAndPlaysNothing) {
    auto* bare = engine::GameObject::Create("Bare");  // neither canvas group nor UI rectangle
    auto* fade = bare->AddComponent<UIAnimationFade>();
    auto* move = bare->AddComponent<UIAnimationMove>();
    fade->controller = controller;
    move->controller = controller;
    // Both components were enabled before they had a controller, so they have to be registered by
    // hand.
    controller->RegisterAnimation(fade);
    controller->RegisterAnimation(move);
    Play(UIAnimationStateType::Show);
    // Takes the missing targets through the snapping path as well as the sequence. The log checks
    // below do not tell which of the two wrote a message.
    controller->StateImmediately(UIAnimationStateType::Show);
    Frames(2);
    EXPECT_TRUE(log->Contains("has no canvas group"));
    EXPECT_TRUE(log->Contains("has no UI rectangle"));
}

TEST_F(UIAnimationTest, DestroyingTheControllerKillsItsSequence) {
    Anim<UIAnimationFade>(UIAnimationStateType::Show, 1.0f);
    Play(UIAnimationStateType::Show);
    // A copy of the tween handle, taken first because the controller cannot be asked for it after
    // its destruction.
    engine::Tween running = controller->seq();
    Frames(1);
    engine::Object::Destroy(controller);
    // Only about two frames of a one-second fade have passed, so an inactive tween here means it
    // was killed, not finished.
    Frames(1);
    EXPECT_FALSE(running.IsActive());
}

}  // namespace
