// The show/hide animation components, the attention loop of a button and the click sound.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "game/anims/AnimScaleLoopBtn.h"
#include "game/anims/AnimationActive.h"
#include "game/anims/AnimationFade.h"
#include "game/anims/AnimationRotation.h"
#include "game/anims/AnimationScale.h"
#include "game/audios/AudioAssets.h"
#include "game/panels/ButtonCustom.h"
#include "game/so/AudioSO.h"
#include "game/wrappers/ResourcesWrapper.h"
#include "support/Fixture.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"
#include "wuxlib/audio/AudioPlayer.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Game::AnimationObject;

constexpr float kStep = 1.0f / 60.0f;

class AnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
    }
};

// How to make each kind on a fresh object, and whether it has shown.
struct Kind {
    // Selects the component in Make and also becomes the suffix of the test name, so it must be
    // unique and made of characters a test name allows.
    std::string name;
    // Prepares the object's starting state only; the animation itself is attached afterwards by
    // Make, which is why the tests take their pointer from there.
    std::function<AnimationObject*(GameObject&)> add;
    std::function<bool(GameObject&)> shown;  // read once its show has played to the end
};

// Activating the object at the end is what runs the component's creation with the fields already
// in place. With hideOnAwake the object can therefore be inactive again by the time this returns.
template <class T>
T* AddConfigured(GameObject& go, bool hideOnAwake, bool showOnAwake, float delay) {
    // Fields are set before creation runs, as a scene builder does: on an inactive object.
    go.SetActive(false);
    auto* anim = go.AddComponent<T>();
    anim->_hideOnAwake = hideOnAwake;
    anim->_showOnAwake = showOnAwake;
    anim->_delayShowOnAwake = delay;
    // Only the rotation has an end value, and if constexpr keeps this line from being compiled for
    // the other types. The 90 degrees are what the Rotation entry of kKinds checks for.
    if constexpr (std::is_same_v<T, Game::AnimationRotation>) anim->_endValue = {0, 0, 90};
    go.SetActive(true);
    return anim;
}

// Where a fresh object would already pass its own check, the entry first moves it away from the
// shown state: touches off, alpha 0 or scale 0. A passing check then proves that the show really
// played. A fresh rotation is not at 90, so it needs no preparation.
const Kind kKinds[] = {
    {"Active",
     [](GameObject& go) -> AnimationObject* {
         go.SetActive(false);
         go.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
         go.SetActive(true);
         return nullptr;
     },
     [](GameObject& go) { return go.GetComponent<engine::CanvasGroup>()->blocksRaycasts(); }},
    {"Fade",
     [](GameObject& go) -> AnimationObject* {
         go.SetActive(false);
         go.AddComponent<engine::CanvasGroup>()->SetAlpha(0);
         go.SetActive(true);
         return nullptr;
     },
     [](GameObject& go) {
         // Both values are needed: a fade lets touches through to the group only when it has
         // finished, so alpha alone would not prove the end.
         auto* g = go.GetComponent<engine::CanvasGroup>();
         return g->alpha() == 1.0f && g->blocksRaycasts();
     }},
    {"Rotation", [](GameObject&) -> AnimationObject* { return nullptr; },
     [](GameObject& go) { return std::abs(go.transform().localEulerAngles().z - 90) < 0.01f; }},
    {"Scale",
     [](GameObject& go) -> AnimationObject* {
         go.transform().SetLocalScale({0, 0, 0});
         return nullptr;
     },
     [](GameObject& go) { return go.transform().localScale().x == 1.0f; }},
};

// Turns the kind's name into a concrete type. A name that matches none of the comparisons falls
// through to the scale, so a new kind needs its own line here as well as an entry in kKinds.
AnimationObject* Make(const std::string& kind, GameObject& go, bool hide, bool show, float delay) {
    if (kind == "Active") return AddConfigured<Game::AnimationActive>(go, hide, show, delay);
    if (kind == "Fade") return AddConfigured<Game::AnimationFade>(go, hide, show, delay);
    if (kind == "Rotation") return AddConfigured<Game::AnimationRotation>(go, hide, show, delay);
    return AddConfigured<Game::AnimationScale>(go, hide, show, delay);
}

class AnimationKindTest : public AnimationTest, public testing::WithParamInterface<Kind> {};

TEST_P(AnimationKindTest, HidesOnCreationAndShowsAfterTheDelayOfScaledTime) {
    const Kind& kind = GetParam();
    auto* go = GameObject::Create("Panel");
    kind.add(*go);
    Make(kind.name, *go, /*hide=*/true, /*show=*/true, /*delay=*/0.5f);
    EXPECT_FALSE(go->activeSelf()) << "hidden at creation";
    // 0.45 s stops short of the 0.5 s delay and the next 0.1 s passes it, at 0.55 s. The last half
    // second gives the show time to finish before its end state is read.
    Seconds(0.45f);
    EXPECT_FALSE(go->activeSelf()) << "still waiting for its delay";
    Seconds(0.1f);
    EXPECT_TRUE(go->activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(kind.shown(*go)) << "its show has played";
}

TEST_P(AnimationKindTest, StaysHiddenWhileTheGameIsStopped) {
    const Kind& kind = GetParam();
    auto* go = GameObject::Create("Panel");
    kind.add(*go);
    // Time is stopped before the component is created, so its delay begins on a stopped clock; the
    // 2 s waited are four times that delay.
    engine::Time::SetTimeScale(0);
    Make(kind.name, *go, true, true, 0.5f);
    Seconds(2.0f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_P(AnimationKindTest, WithoutADelayShowsAtOnceAndWithoutShowStaysHiddenUntilAsked) {
    const Kind& kind = GetParam();
    auto* now = GameObject::Create("Now");
    kind.add(*now);
    Make(kind.name, *now, true, true, 0);
    // No frame has run since creation, so a show without delay must activate the object within
    // creation itself.
    EXPECT_TRUE(now->activeSelf());

    auto* later = GameObject::Create("Later");
    kind.add(*later);
    AnimationObject* anim = Make(kind.name, *later, true, false, 0);
    Seconds(1.0f);
    EXPECT_FALSE(later->activeSelf());
    // The object is inactive at this point, so Show has to activate it before anything can play.
    anim->Show();
    EXPECT_TRUE(later->activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(kind.shown(*later));
}

TEST_P(AnimationKindTest, DestroyedBeforeItsDelayedShowNeverShows) {
    const Kind& kind = GetParam();
    auto* go = GameObject::Create("Panel");
    kind.add(*go);
    AnimationObject* anim = Make(kind.name, *go, true, true, 0.5f);
    Seconds(0.2f);
    // Only the component is destroyed, so the object can still be read afterwards. It stays as
    // creation left it, hidden, although 1.2 s have passed against a delay of 0.5.
    engine::Object::Destroy(anim);
    Seconds(1.0f);
    EXPECT_FALSE(go->activeSelf()) << "the delayed show ended with its component";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnimationKindTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.name; });

TEST_F(AnimationTest, FadeBlocksTouchesOnlyOnceFadedInAndNeverAfterAHide) {
    auto* go = GameObject::Create("Panel");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // With both flags off, creation neither hides nor shows, and the test drives each step itself.
    auto* fade = AddConfigured<Game::AnimationFade>(*go, false, false, 0);
    fade->Show();
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // 0.3 s lands inside the fade and the next 0.2 s reaches its end, so the two checks stand on
    // either side of the moment touches are let in.
    Seconds(0.3f);
    EXPECT_FALSE(group->blocksRaycasts()) << "still fading in";
    EXPECT_GT(group->alpha(), 0.3f);
    Seconds(0.2f);
    EXPECT_TRUE(group->blocksRaycasts());
    fade->Hide();
    Seconds(1.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(AnimationTest, RotationShowsInLocalAndHidesInWorldRotation) {
    auto* parent = GameObject::Create("Parent");
    // The turned parent makes local and world angles differ by 30, so a mix-up of the two shows.
    // Local 60 reads as world 90 after the show.
    parent->transform().SetEulerAngles({0, 0, 30});
    auto* go = GameObject::Create("Wheel", &parent->transform());
    auto* rotation = AddConfigured<Game::AnimationRotation>(*go, false, false, 0);
    rotation->_endValue = {0, 0, 60};
    rotation->Show();
    Seconds(0.5f);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 60, 0.01f);
    EXPECT_NEAR(go->transform().eulerAngles().z, 90, 0.01f);
    // The hide takes the same 60 as a world angle, so the wheel jumps from world 90 to 60 at once,
    // before a frame runs, and then turns to world 0.
    rotation->Hide();
    EXPECT_NEAR(go->transform().eulerAngles().z, 60, 0.01f) << "the hide starts from the world end value";
    Seconds(0.5f);
    EXPECT_NEAR(go->transform().eulerAngles().z, 0, 0.01f);
}

TEST_F(AnimationTest, AScaleBeingDestroyedIgnoresShowAndHide) {
    auto* go = GameObject::Create("Picture");
    auto* scale = AddConfigured<Game::AnimationScale>(*go, false, false, 0);
    // Half size differs from the shown scale of 1 and from zero, so a change made by either call
    // would be noticed.
    go->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Object::Destroy(scale);
    // No frame runs between Destroy and these calls, so they reach the component while its
    // destruction is pending. Neither may start a tween.
    scale->Show();
    scale->Hide();
    EXPECT_EQ(go->transform().localScale().x, 0.5f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
}

TEST_F(AnimationTest, AnObjectDestroyedMidAnimationEndsItsTweensQuietly) {
    auto* go = GameObject::Create("Panel");
    go->AddComponent<engine::CanvasGroup>();
    auto* fade = AddConfigured<Game::AnimationFade>(*go, false, false, 0);
    auto* scale = AddConfigured<Game::AnimationScale>(*go, false, false, 0);
    fade->Show();
    scale->Show();
    Seconds(0.1f);
    // One tween for the fade and one for the scale, which proves both were under way when the
    // object goes.
    EXPECT_EQ(engine::Tweens::activeCount(), 2);
    engine::Object::Destroy(go);
    Seconds(1.0f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
    // A tween that still reached for the destroyed object could end and yet log an error, so the
    // log is checked as well as the count.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

class AttentionLoopTest : public AnimationTest {
protected:
    // Leaves the button inactive, so a test can still change fields on the returned loop;
    // activating the button is what starts the routines.
    Game::AnimScaleLoopBtn* MakeLoop(bool scale, bool shake) {
        button = GameObject::Create("Button");
        button->SetActive(false);
        auto* loop = button->AddComponent<Game::AnimScaleLoopBtn>();
        loop->value = 1.2f;
        loop->duration = 0.5f;
        // A count of -1 repeats without end, which the pulse test relies on when it still finds a
        // tween after many cycles.
        loop->loop = -1;
        loop->loopType = engine::LoopType::Yoyo;
        loop->delayTimeShake = 0.3f;
        loop->startScale = {1, 1, 1};
        loop->scale = scale;
        loop->shake = shake;
        return loop;
    }
    GameObject* button = nullptr;
};

TEST_F(AttentionLoopTest, TheShakeChainLastsTwiceItsSwellPlusFourWiggleSteps) {
    MakeLoop(false, true);
    button->SetActive(true);
    // Swelling and shrinking take 0.3 s each and the wiggle 0.8 s, 1.4 s together. The checks fall
    // at 1.35 s, still playing, and 1.45 s, over.
    const float length = 2 * 0.3f + 0.8f;
    Seconds(length - 0.05f);
    EXPECT_EQ(engine::Tweens::activeCount(), 1) << "the chain is still playing";
    Seconds(0.1f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
    EXPECT_NEAR(button->transform().localScale().x, 1, 1e-4f);
    EXPECT_NEAR(button->transform().eulerAngles().z, 0, 0.01f);
    // Brings the total to 5.95 s, just before the next cycle; the 0.1 s after it crosses the 6 s
    // mark.
    Seconds(6.0f - length - 0.1f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
    Seconds(0.1f);
    EXPECT_EQ(engine::Tweens::activeCount(), 1) << "the next cycle begins 6 s after the first";
}

TEST_F(AttentionLoopTest, ThePulseWaitsForItsDelayThenRunsOn) {
    auto* loop = MakeLoop(true, false);
    loop->delayTime = 1.0f;
    button->SetActive(true);
    // 0.9 s is still within the delay of 1 s. After the next half second the pulse has run for
    // about 0.4 s and the button is larger than its start scale.
    Seconds(0.9f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
    Seconds(0.5f);
    EXPECT_GT(button->transform().localScale().x, 1.0f);
    Seconds(10.0f);
    EXPECT_EQ(engine::Tweens::activeCount(), 1) << "the pulse loops endlessly";
}

TEST_F(AttentionLoopTest, DisablingMidShakeRestoresTheScaleAndEnablingStartsEachRoutineOnce) {
    MakeLoop(true, true);
    button->SetActive(true);
    Seconds(0.45f);  // swelling done, wiggling
    const float wiggled = button->transform().eulerAngles().z;
    button->SetActive(false);
    // Read before another frame runs, so disabling itself must restore the scale. The angle is not
    // restored, which is why it was saved above.
    EXPECT_EQ(button->transform().localScale(), Vector3(1, 1, 1));
    Seconds(1.0f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0) << "the chain stopped with its button";
    EXPECT_FLOAT_EQ(button->transform().eulerAngles().z, wiggled) << "the wiggle stays where it stopped";
    button->SetActive(true);
    Frames(2);
    EXPECT_EQ(engine::Tweens::activeCount(), 2) << "one pulse and one chain";
    // Long enough for the shake to begin its next cycle. A routine left over from before the
    // disabling, or started twice, would add a third tween.
    Seconds(6.0f);
    EXPECT_EQ(engine::Tweens::activeCount(), 2);
}

TEST_F(AttentionLoopTest, DestroyedMidShakeLeavesNothingRunning) {
    MakeLoop(true, true);
    button->SetActive(true);
    Seconds(0.5f);
    engine::Object::Destroy(button);
    // 7 s outlasts the 6 s cycle, so a shake routine that survived its button would have started
    // another chain by now.
    Seconds(7.0f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(AnimationTest, ACustomButtonPlaysItsClickSound) {
    // The clips must be registered before the catalogue is loaded and the click looks up its
    // sound.
    Game::AudioAssets::Register();
    auto* go = GameObject::Create<engine::RectTransform>("Button");
    go->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    // The button is assigned while the object is inactive, so the component finds it when
    // activation runs its creation.
    go->AddComponent<Game::ButtonCustom>()->button = button;
    go->SetActive(true);
    button->onClick.Invoke();
    // The expected clip is looked up under the component's own sound index, so the check follows
    // the catalogue if the clip there is replaced.
    const auto* catalogue = Game::ResourcesWrapper::LoadAudio();
    EXPECT_TRUE(WUXLib::AudioPlayer::Instance()->CheckSoundPlay(
        *catalogue->audioClips[Game::ButtonCustom::kClickSound].clip));
}

}  // namespace
