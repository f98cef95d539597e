// The tween facade: durations of the speed forms, start values, canned effects on the fixed step, kills,
// and a missing asset.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "support/Fixture.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "wuxlib/actionlib/TweenManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using WUXLib::TweenManager;

// The tests advance time in these 60 Hz steps, so a measured duration is a whole number of steps
// and the tolerances below are given in steps.
constexpr float kStep = 1.0f / 60.0f;

// Gives each test a registered manager, a plain object and a UI object with an image. The pointers
// are borrowed: the fixture never deletes what they point to.
class TweenManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before Instance() below, which returns null as long as no asset is registered
        // under AssetName.
        engine::Resources::Add(TweenManager::AssetName, std::make_unique<TweenManager>());
        engine::SceneManager::CreateScene("Test");
        object = engine::GameObject::Create("object");
        // Created with a RectTransform as its transform, because rect() dereferences the result of
        // its dynamic_cast without a check.
        ui = engine::GameObject::Create<engine::RectTransform>("ui");
        image = ui->AddComponent<engine::Image>();
        tm = TweenManager::Instance();
    }
    engine::Transform& t() { return object->transform(); }
    engine::RectTransform& rect() { return *dynamic_cast<engine::RectTransform*>(&ui->transform()); }

    // Seconds until the tween has ended, on the fixed step.
    float Lifetime(engine::Tween tween, float limit = 10) {
        // Counts whole frames, so the result can exceed the true duration by a fraction of a step.
        // A tween that has already ended gives 0. One that never ends stops the loop at about the
        // limit instead of hanging the run.
        float elapsed = 0;
        while (tween.IsActive() && elapsed < limit) {
            Frames(1, kStep);
            elapsed += kStep;
        }
        return elapsed;
    }

    engine::GameObject* object = nullptr;
    engine::GameObject* ui = nullptr;
    engine::Image* image = nullptr;
    TweenManager* tm = nullptr;
};

// One speed-form call and the duration it must produce. The name becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct SpeedCase {
    std::string name;
    // Takes the base fixture because TweenSpeedForms is not defined yet at this point. The cases
    // cast it back down, which is valid because the test body passes a TweenSpeedForms as *this.
    std::function<engine::Tween(TweenManagerTest&, TweenManager&)> make;
    // Expected duration in seconds. 0 marks a tween with no distance to cover, which the test
    // expects to last one frame.
    float seconds;
};

// Public forwarders to the protected members of the base, since the lambdas in the case table are
// outside the class and could not reach them otherwise.
class TweenSpeedForms : public TweenManagerTest, public testing::WithParamInterface<SpeedCase> {
public:
    engine::Transform& T() { return t(); }
    engine::RectTransform& R() { return rect(); }
    engine::Image& I() { return *image; }
    engine::GameObject& O() { return *object; }
};

TEST_P(TweenSpeedForms, LastDistanceOverSpeed) {
    const SpeedCase& c = GetParam();
    auto tween = c.make(*this, *tm);
    // Needed for the zero-length cases: a tween that was never started would measure 0 s, which is
    // within 1.5 steps of the expected single step and would pass unnoticed.
    ASSERT_TRUE(tween.IsActive());
    // A zero-length tween ends in its first frame.
    EXPECT_NEAR(Lifetime(tween), c.seconds == 0 ? kStep : c.seconds, 1.5f * kStep);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, TweenSpeedForms,
    testing::Values(
        SpeedCase{"ScaleFromStartDown",
                  [](auto& f, auto& m) {
                      // From 1 down to 0.5 at 0.25 per second is 0.5 / 0.25 = 2 s. The distance
                      // must be taken as an absolute value, or a shrinking tween would get a
                      // negative duration.
                      return m.TweenScaleVelocity(static_cast<TweenSpeedForms&>(f).T(), 1, 0.5f, 0.25f);
                  },
                  2},
        SpeedCase{"ScaleFromStartUp",
                  [](auto& f, auto& m) {
                      return m.TweenScaleVelocity(static_cast<TweenSpeedForms&>(f).T(), 0.5f, 1, 0.25f);
                  },
                  2},
        SpeedCase{"ScaleMeasuresTheXAxis",
                  [](auto& f, auto& m) {
                      // The x axis goes from 2 to 1 at 0.5 per second, which is 2 s. Measuring y
                      // would give 4 / 0.5 = 8 s and z would give 16 s, so the uneven scale shows
                      // which axis is used.
                      auto& t = static_cast<TweenSpeedForms&>(f).T();
                      t.SetLocalScale({2, 5, 9});
                      return m.TweenScaleVelocity(t, 1.0f, 0.5f);
                  },
                  2},
        SpeedCase{"MoveLocalStraightLine",
                  [](auto& f, auto& m) {
                      // A 3-4-5 triangle: the straight line is 5 units, so 1 s at speed 5. Adding
                      // up the axes would give 7 / 5 = 1.4 s and fail.
                      return m.TweenMoveVelocity(static_cast<TweenSpeedForms&>(f).T(), Vector3{0, 0, 0},
                                                 Vector3{3, 4, 0}, 5.0f);
                  },
                  1},
        SpeedCase{"MoveWorldXAxisOnly",
                  [](auto& f, auto& m) {
                      // From 1 to 4 on x is 3 / 1.5 = 2 s. The y of 100 is there to spoil the
                      // result if another axis entered the distance.
                      auto& t = static_cast<TweenSpeedForms&>(f).T();
                      t.SetPosition({0, 100, 0});
                      return m.TweenMoveVelocityX(t, 1.0f, 4.0f, 1.5f, false);
                  },
                  2},
        SpeedCase{"AnchorStraightLine",
                  [](auto& f, auto& m) {
                      return m.TweenMoveAnchorVelocity(static_cast<TweenSpeedForms&>(f).R(), Vector2{0, 0},
                                                       Vector2{30, 40}, 50.0f);
                  },
                  1},
        SpeedCase{"AnchorYAxisFromCurrent",
                  [](auto& f, auto& m) {
                      // No start is passed, so it is read from the current position: y goes from
                      // 10 to 40 at 10 per second, 3 s. The x of 500 must not count.
                      auto& r = static_cast<TweenSpeedForms&>(f).R();
                      r.SetAnchoredPosition({500, 10});
                      return m.TweenMoveAnchorVelocityY(r, 40.0f, 10.0f);
                  },
                  3},
        SpeedCase{"FillFromCurrent",
                  [](auto& f, auto& m) {
                      // The remaining fill is 1 - 0.2 = 0.8, and 0.8 / 0.4 = 2 s. Measuring from
                      // an empty image would give 2.5 s.
                      auto& i = static_cast<TweenSpeedForms&>(f).I();
                      i.SetFillAmount(0.2f);
                      return m.TweenFillImageVelocity(i, 1.0f, 0.4f);
                  },
                  2},
        SpeedCase{"CameraSize",
                  [](auto& f, auto& m) {
                      // The start size is whatever a new camera has, so the expected 1 s at speed
                      // 3 relies on that default being 3 units away from 8.
                      auto* cam =
                          static_cast<TweenSpeedForms&>(f).O().template AddComponent<engine::Camera>();
                      return m.TweenOrthoCameraSizeVelocity(*cam, 8, 3);
                  },
                  1},
        SpeedCase{"FreeFloat", [](auto&, auto& m) { return m.TweenFloatVelocity(0, 3, 1.5f, nullptr); }, 2},
        SpeedCase{"JumpFromWorldPosition",
                  [](auto& f, auto& m) {
                      // The straight line from start to target is 10 units, hence 2 s at speed 5.
                      // The longer arc of the jump does not enter the duration.
                      return m.TweenJumpVelocity(static_cast<TweenSpeedForms&>(f).T(), Vector3{0, 0, 0},
                                                 Vector3{6, 8, 0}, 1, 1, 5.0f, false);
                  },
                  2},
        SpeedCase{"TypedTextCountsCharacters",
                  [](auto& f, auto& m) {
                      // Here the number is seconds per character, not characters per second: 5 *
                      // 0.2 = 1 s. Counting the six UTF-8 bytes would give 1.2 s, well outside the
                      // tolerance.
                      auto* text = static_cast<TweenSpeedForms&>(f).O().template AddComponent<engine::Text>();
                      return m.TweenRunTextVelocity(*text, "h\xC3\xA9llo",
                                                    0.2f);  // five characters, six bytes
                  },
                  1},
        SpeedCase{"AlreadyThere",
                  [](auto& f, auto& m) {
                      auto& t = static_cast<TweenSpeedForms&>(f).T();
                      t.SetLocalPosition({1, 2, 0});
                      return m.TweenMoveVelocity(t, Vector3{1, 2, 0}, 3.0f);
                  },
                  0},
        SpeedCase{"EmptyText",
                  [](auto& f, auto& m) {
                      auto* text = static_cast<TweenSpeedForms&>(f).O().template AddComponent<engine::Text>();
                      return m.TweenRunTextVelocity(*text, "", 0.2f);
                  },
                  0}),
    [](const auto& info) { return info.param.name; });

// No frame is run anywhere in this test, so the values checked can come only from the start calls
// themselves, not from a first update.
TEST_F(TweenManagerTest, StartFormsApplyTheirStartAtOnceEvenWhenKilledBeforeTheFirstFrame) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto fade = tm->TweenChangeAlphaImage(*image, 0.25f, 1.0f, 1.0f);
    tm->KillTween(fade);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);  // only the alpha is set
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);

    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 0, 0, 1});
    tm->TweenChangeAlphaSpriteRend(*sprite, 0.5f, 1.0f, 1.0f);
    EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 0.5f}));

    tm->TweenScaleY(t(), 3.0f, 1.0f, 1.0f);
    EXPECT_EQ(t().localScale(), (Vector3{1, 3, 1}));

    rect().SetAnchoredPosition({7, 8});
    tm->TweenMoveAnchorTimeX(rect(), -5.0f, 0.0f, 1.0f);
    EXPECT_EQ(rect().anchoredPosition(), (Vector2{-5, 8}));  // that axis only
}

// The parent sits at x = 10 to make the two spaces differ. The start (1, 1, 0) is read as world,
// while the target x of 2 is local and therefore ends at world x = 12.
TEST_F(TweenManagerTest, JumpStartIsAWorldPositionThenTheJumpEndsInLocalSpace) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    object->transform().SetParent(&parent->transform(), false);
    auto jump = tm->TweenJumpTime(t(), Vector3{1, 1, 0}, Vector3{2, 0, 0}, 1, 1, 0.5f, true);
    EXPECT_EQ(t().position(), (Vector3{1, 1, 0}));
    Lifetime(jump);
    EXPECT_NEAR(t().localPosition().x, 2, 1e-3f);
    EXPECT_NEAR(t().position().x, 12, 1e-3f);
}

struct Sample {
    float at;          // seconds from the start
    Vector3 expected;  // local scale, or local Euler angles for rotations
};
// A canned effect returns no handle to this table, so its end is observed through the number of
// active tweens. Samples must be in ascending time, since the test only steps forward.
struct CannedCase {
    std::string name;
    std::function<void(TweenManager&, engine::Transform&)> start;
    // Selects what the samples are compared with: local Euler angles when true, local scale when
    // false.
    bool rotation;
    std::vector<Sample> samples;  // the last one at the effect's end
};

class CannedEffects : public TweenManagerTest, public testing::WithParamInterface<CannedCase> {};

TEST_P(CannedEffects, FollowTheirShapeAndEndOnTime) {
    const CannedCase& c = GetParam();
    c.start(*tm, t());
    float elapsed = 0;
    for (const Sample& s : c.samples) {
        // The half step absorbs rounding in the summed time. For a sample at 0.1 s the loop runs
        // six frames, whether the sum lands just below or just above 0.1. A sample at 0 is checked
        // before any frame has run.
        while (elapsed + kStep / 2 < s.at) {
            EXPECT_GT(engine::Tweens::activeCount(), 0) << "ended early, at " << elapsed;
            Frames(1, kStep);
            elapsed += kStep;
        }
        Vector3 v = c.rotation ? t().localEulerAngles() : t().localScale();
        // Maps an angle reported in the 0 to 360 range to a signed one, so 345 is compared as -15.
        if (c.rotation && v.z > 180) v.z -= 360;
        EXPECT_NEAR(v.x, s.expected.x, 2e-3f) << "at " << s.at;
        EXPECT_NEAR(v.y, s.expected.y, 2e-3f) << "at " << s.at;
        EXPECT_NEAR(v.z, s.expected.z, 2e-3f) << "at " << s.at;
    }
    // One spare frame lets an effect whose last update falls just short of its end finish before
    // the count is checked.
    Frames(1, kStep);
    EXPECT_EQ(engine::Tweens::activeCount(), 0) << "still running after " << elapsed << " s";
}

// The sample times fall on whole steps, for example 0.25 s is 15 frames and 0.4 s is 24. Keep that
// when adding a case, or the value would be read up to half a step away from its time.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CannedEffects,
    testing::Values(CannedCase{"ScaleToShow",
                               [](auto& m, auto& t) { m.ScaleToShow(t); },
                               false,
                               {{0, {0, 0, 0}}, {0.4f, {1, 1, 1}}}},
                    CannedCase{"ScaleToHide",
                               [](auto& m, auto& t) { m.ScaleToHide(t); },
                               false,
                               {{0, {1, 1, 1}}, {0.4f, {0, 0, 0}}}},
                    CannedCase{"ShakeFail",
                               [](auto& m, auto& t) { m.ShakeFail(t); },
                               true,
                               {{0.1f, {0, 0, 15}}, {0.3f, {0, 0, -15}}, {0.4f, {0, 0, 0}}}},
                    CannedCase{"ScaleConfirm",
                               [](auto& m, auto& t) { m.ScaleConfirm(t); },
                               false,
                               {{0.2f, {1.2f, 1.2f, 1.2f}}, {0.3f, {1, 1, 1}}}},
                    CannedCase{"FallToGroundAnim",
                               [](auto& m, auto& t) { m.FallToGroundAnim(t); },
                               false,
                               {{0.1f, {1.1f, 0.9f, 1}}, {0.2f, {0.9f, 1.1f, 1}}, {0.25f, {1, 1, 1}}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenManagerTest, ScaleToShowOvershootsAndScaleConfirmCallsBackOnceAtTheEnd) {
    tm->ScaleToShow(t());
    float peak = 0;
    // 24 frames cover the 0.4 s of the pop-in. The peak is tracked per frame because the final
    // scale is 1 and would not reveal the overshoot.
    for (int i = 0; i < 24; ++i) {
        Frames(1, kStep);
        peak = std::max(peak, t().localScale().x);
    }
    EXPECT_GT(peak, 1.05f);  // out-back goes past 1 before settling

    int calls = 0;
    tm->ScaleConfirm(t(), [&] { ++calls; });
    // The confirm effect lasts 0.3 s, so the callback must still be silent at 0.25 s and must have
    // run exactly once by 0.45 s.
    Seconds(0.25f, kStep);
    EXPECT_EQ(calls, 0);
    Seconds(0.2f, kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenManagerTest, JumpToRisesAndLandsOnTheTargetInHalfASecond) {
    auto jump = tm->JumpTo(t(), {4, 0, 0});
    float highest = 0;
    float elapsed = 0;
    while (jump.IsActive()) {
        Frames(1, kStep);
        elapsed += kStep;
        highest = std::max(highest, t().position().y);
    }
    EXPECT_NEAR(elapsed, 0.5f, 1.5f * kStep);
    // The peak is sampled per frame and may miss the exact top of the arc, hence the wider
    // tolerance than for the landing point.
    EXPECT_NEAR(highest, 3, 0.1f);
    EXPECT_NEAR(t().position().x, 4, 1e-3f);
    EXPECT_NEAR(t().position().y, 0, 1e-3f);
}

TEST_F(TweenManagerTest, FallToGroundCutsAPopInShortAndSquashesFromTheScaleReached) {
    tm->ScaleToShow(t());
    Seconds(0.1f, kStep);
    const float reached = t().localScale().x;
    // Guards the setup: the pop-in must still be below full size here, otherwise the comparison
    // with the reached scale would say nothing about an interrupted effect.
    ASSERT_LT(reached, 1.0f);
    tm->FallToGroundAnim(t());
    Frames(1, kStep);
    // One frame into the squash: on the way from the pop-in's scale towards (1.1, 0.9).
    EXPECT_GT(t().localScale().x, reached);
    EXPECT_LT(t().localScale().x, 1.1f);
    // Longer than the 0.25 s squash, so the scale must be back at exactly 1 with nothing left
    // running.
    Seconds(0.3f, kStep);
    EXPECT_EQ(t().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
}

TEST_F(TweenManagerTest, KillTweenEndsWithoutCompletingAndIgnoresEndedTweens) {
    bool completed = false;
    auto tween = tm->TweenMoveTime(t(), Vector3{5, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Seconds(0.5f, kStep);
    const float x = t().localPosition().x;
    tm->KillTween(tween);
    EXPECT_FALSE(tween.IsActive());
    // Runs past the tween's full 1 s length, so a tween that had survived the kill would have
    // moved the object and reported completion by now.
    Seconds(1, kStep);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(t().localPosition().x, x);  // left where it was, not jumped to the end

    tm->KillTween(tween);  // already ended
    // A default-constructed handle refers to no tween; killing it must be harmless, like killing
    // one that has ended.
    engine::Tween none;
    tm->KillTween(none);

    bool anyCompleted = false;
    tm->TweenScale(t(), 2.0f, 1.0f).OnComplete([&] { anyCompleted = true; });
    tm->TweenDelay(0.5f, [&] { anyCompleted = true; });
    tm->KillAllTween();
    // Past the ends of both the 1 s scale and the 0.5 s delay, so either callback would have fired
    // had its tween survived.
    Seconds(1.5f, kStep);
    EXPECT_FALSE(anyCompleted);
}

TEST_F(TweenManagerTest, DelayAndFreeFloatRunOnTheirClocks) {
    // With scaled time frozen, the delay started with the extra true argument can finish and the
    // other two tweens must wait.
    engine::Time::SetTimeScale(0);
    bool scaledFired = false, realFired = false;
    std::vector<float> values;
    tm->TweenDelay(0.2f, [&] { scaledFired = true; });
    tm->TweenDelay(
        0.2f, [&] { realFired = true; }, true);
    tm->TweenFloatTime(0, 1, 0.2f, [&](float v) { values.push_back(v); });
    Seconds(0.3f, kStep);
    EXPECT_FALSE(scaledFired);
    EXPECT_TRUE(realFired);
    // Accepts both behaviours while time stands still: the setter is not called at all, or it is
    // called with the start value.
    EXPECT_TRUE(values.empty() || values.back() == 0);  // the free float is always on scaled time
    engine::Time::SetTimeScale(1);
    Seconds(0.3f, kStep);
    EXPECT_TRUE(scaledFired);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 1);
    EXPECT_NEAR(tm->TweenEasedValue(10, 20, 0.5f, engine::Ease::Linear), 15, 1e-5f);
    // A custom curve receives the progress and returns the eased fraction: 0.5 squared is 0.25,
    // and 0.25 of the way from 0 to 4 is 1.
    EXPECT_NEAR(tm->TweenEasedValue(0, 4, 0.5f, [](float p) { return p * p; }), 1, 1e-5f);
}

// Derives from EngineTest directly, because TweenManagerTest would register the asset in its
// SetUp.
class TweenManagerMissingAsset : public testing_support::EngineTest {};

TEST_F(TweenManagerMissingAsset, InstanceIsNullAndEveryUseReportsIt) {
    EXPECT_EQ(TweenManager::Instance(), nullptr);
    // The second call checks that the failure is reported again, which is why two error lines are
    // expected below.
    EXPECT_EQ(TweenManager::Instance(), nullptr);
    int errors = 0;
    // Counts only error lines that name the asset, so unrelated log output does not disturb the
    // total.
    for (const auto& line : log->lines())
        errors += line.level == engine::LogLevel::Error &&
                  line.text.find(TweenManager::AssetName) != std::string::npos;
    EXPECT_EQ(errors, 2);
    // Registering after two failed lookups shows that a null result is not remembered.
    engine::Resources::Add(TweenManager::AssetName, std::make_unique<TweenManager>());
    EXPECT_NE(TweenManager::Instance(), nullptr);  // found as soon as it exists
}

}  // namespace
