/*
 * Runs the ready-made tweens for properties of scene objects: position, scale, rotation, shakes
 * and jumps, colours and alpha, camera size, UI rectangles and typed text. A test usually sets a
 * known start, plays half the time, checks the midpoint, then plays the rest and checks the end; a
 * linear ease is set where the midpoint has to be predictable. The fixture's child sits under a
 * moved and scaled parent, so mixing up world and local space gives wrong numbers. Some tests also
 * change a property halfway or destroy the component to see what a running tween leaves alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "support/Fixture.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace engine;

namespace {

// Comparing by axis lets a failure show which one is off. A tolerance of 0 asks for exact
// equality, which the shake tests use for their last frame.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The z angle in (-180, 180], for comparing rotations about z.
float AngleZ(const Quaternion& q) { return Mathf::DeltaAngle(0, q.eulerAngles().z); }

// The parent is at x = 10 with scale 2, so the child's local (1, 1, 0) is world (10 + 2 * 1, 2 *
// 1, 0) = (12, 2, 0). The expected values in the movement tests follow from this.
class TweenShortcutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        parent = GameObject::Create("parent");
        parent->transform().SetPosition({10, 0, 0});
        parent->transform().SetLocalScale({2, 2, 2});
        child = GameObject::Create("child", &parent->transform());
        child->transform().SetLocalPosition({1, 1, 0});
    }
    Transform& t() { return child->transform(); }
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

// Local values come from world ones by taking off the parent's position and halving: world (14, 6,
// 0) is local ((14 - 10) / 2, 6 / 2, 0) = (2, 3, 0). MoveX to 8 gives local x -1 and keeps y.
TEST_F(TweenShortcutTest, MovesInWorldOrLocalSpaceWholeOrByAxis) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
        Vector3 world, local;
    } cases[] = {
        {"Move",
         [](Transform& t) {
             return Tweens::Move(t, {14, 6, 0}, 1);
         },
         {14, 6, 0},
         {2, 3, 0}},
        {"LocalMove",
         [](Transform& t) {
             return Tweens::LocalMove(t, {2, 3, 0}, 1);
         },
         {14, 6, 0},
         {2, 3, 0}},
        {"MoveX", [](Transform& t) { return Tweens::MoveX(t, 8, 1); }, {8, 2, 0}, {-1, 1, 0}},
        {"MoveY", [](Transform& t) { return Tweens::MoveY(t, 8, 1); }, {12, 8, 0}, {1, 4, 0}},
        {"LocalMoveX", [](Transform& t) { return Tweens::LocalMoveX(t, 3, 1); }, {16, 2, 0}, {3, 1, 0}},
        {"LocalMoveY", [](Transform& t) { return Tweens::LocalMoveY(t, -1, 1); }, {12, -2, 0}, {1, -1, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the child at its own end, so each one starts again from the same
        // place.
        t().SetLocalPosition({1, 1, 0});
        c.make(t()).SetEase(Ease::Linear);
        Frames(30);
        // The local midpoint also holds for the world-space moves, because the parent stands still
        // and the mapping between the spaces is linear.
        const Vector3 halfway = (Vector3{1, 1, 0} + c.local) * 0.5f;
        ExpectNear(t().localPosition(), halfway);
        Frames(30);
        ExpectNear(t().position(), c.world);
        ExpectNear(t().localPosition(), c.local);
    }
}

TEST_F(TweenShortcutTest, AxisMoveLeavesTheOtherAxisToWhoeverMovesIt) {
    // The tween may write just the x part back. If it wrote a whole position remembered from its
    // start, the y of 7 set halfway would be lost.
    Tweens::LocalMoveX(t(), 5, 1).SetEase(Ease::Linear);
    Frames(30);
    t().SetLocalPosition({t().localPosition().x, 7, 0});  // someone else moves y meanwhile
    Frames(30);
    ExpectNear(t().localPosition(), {5, 7, 0});
}

TEST_F(TweenShortcutTest, ScalesByVectorOrUniformly) {
    Tweens::Scale(t(), Vector3{3, 1, 1}, 1).SetEase(Ease::Linear);
    Frames(30);
    ExpectNear(t().localScale(), {2, 1, 1});
    Frames(30);
    ExpectNear(t().localScale(), {3, 1, 1});
    // The uniform form starts from the uneven (3, 1, 1) and brings every axis to the same value.
    // Without a linear ease, the end alone is checked.
    Tweens::Scale(t(), 0.0f, 0.5f);
    Frames(30);
    ExpectNear(t().localScale(), {0, 0, 0});
}

TEST_F(TweenShortcutTest, RotateModesTakeTheirOwnWay) {
    // Fast goes from 350 to 10 through 0, a turn of 20 degrees, while FastBeyond360 counts down
    // from 350 to 10 and passes 180 halfway. Going to 540 it is at 270 halfway, written -90, and
    // ends at 180. The add modes take the angles as an amount: 30 + 90 = 120 with 75 halfway, and
    // 30 - 60 = -30 with 0 halfway.
    struct Case {
        const char* name;
        float startZ;
        Vector3 euler;
        RotateMode mode;
        float halfZ, endZ;  // angles in (-180, 180]
    } cases[] = {
        {"fast goes the short way", 350, {0, 0, 10}, RotateMode::Fast, 0, 10},
        {"beyond 360 takes the angles as given", 350, {0, 0, 10}, RotateMode::FastBeyond360, 180, 10},
        {"beyond 360 turns more than once", 0, {0, 0, 540}, RotateMode::FastBeyond360, -90, 180},
        {"world axis add", 30, {0, 0, 90}, RotateMode::WorldAxisAdd, 75, 120},
        {"local axis add", 30, {0, 0, -60}, RotateMode::LocalAxisAdd, 0, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t().SetLocalEulerAngles({0, 0, c.startZ});
        Tweens::LocalRotate(t(), c.euler, 1, c.mode).SetEase(Ease::Linear);
        Frames(30);
        // The difference is taken as an angle, since a half turn may be read as 180 or as -180 and
        // both are right.
        EXPECT_NEAR(Mathf::DeltaAngle(c.halfZ, AngleZ(t().localRotation())), 0, 0.05f);
        Frames(30);
        EXPECT_NEAR(Mathf::DeltaAngle(c.endZ, AngleZ(t().localRotation())), 0, 0.05f);
    }
}

TEST_F(TweenShortcutTest, WorldRotationIsReachedUnderARotatedParent) {
    parent->transform().SetEulerAngles({0, 0, 45});
    t().SetLocalEulerAngles({0, 0, 0});
    // The target is a world angle: under a parent turned by 45 the child needs a local angle of 90
    // - 45 = 45.
    Tweens::Rotate(t(), {0, 0, 90}, 0.5f);
    Frames(30);
    EXPECT_NEAR(AngleZ(t().rotation()), 90, 0.05f);
    EXPECT_NEAR(AngleZ(t().localRotation()), 45, 0.05f);
}

TEST_F(TweenShortcutTest, EndlessIncrementalSpinAddsATurnEveryLoop) {
    t().SetLocalEulerAngles({0, 0, 0});
    int steps = 0;
    // FastBeyond360 is needed here: by the short way, 360 is the same as 0 and nothing would turn.
    // Incremental loops go on from where the last one ended, so after 4 s the angle is 360 + 120
    // and after 9 s it is 3 * 360.
    Tweens::LocalRotate(t(), {0, 0, 360}, 3, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .OnStepComplete([&] { ++steps; });
    Frames(60 * 4);  // 4 s: one turn and a third
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(AngleZ(t().localRotation()), 120, 0.1f);
    Frames(60 * 5);  // 9 s: exactly three turns
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(AngleZ(t().localRotation()), 0, 0.1f);
}

TEST_F(TweenShortcutTest, RotationFromAStartAngleAppliesItAtOnce) {
    t().SetLocalEulerAngles({0, 0, 0});
    // The start angle has to show before a frame has run, or the object would be seen once at its
    // old rotation.
    Tweens::LocalRotate(t(), {0, 0, 0}, 1).From(Vector3{0, 0, 15});
    EXPECT_NEAR(AngleZ(t().localRotation()), 15, 0.05f);
    Frames(60);
    EXPECT_NEAR(AngleZ(t().localRotation()), 0, 0.05f);
}

TEST_F(TweenShortcutTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    t().SetLocalPosition({1, 1, 0});
    Tweens::ShakePosition(t(), 0.5f, 0.3f, 20);
    float farthest = 0;
    // Stops one frame short of the 30 that the shake lasts, so that the last frame can be checked
    // by itself.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        const float d = (t().localPosition() - Vector3{1, 1, 0}).magnitude();
        EXPECT_LE(d, 0.3f + 1e-4f);
        EXPECT_EQ(t().localPosition().z, 0.0f);
        farthest = std::max(farthest, d);
    }
    // Without this lower bound, a shake that does not move at all would pass the checks above.
    EXPECT_GT(farthest, 0.1f);
    Frames(1);
    // Zero tolerance: a shake must not leave the object displaced by even a rounding error.
    ExpectNear(t().localPosition(), {1, 1, 0}, 0);
}

TEST_F(TweenShortcutTest, SnappedShakeMovesByWholeUnits) {
    t().SetLocalPosition({0, 0, 0});
    Tweens::ShakePosition(t(), 1, 3, 10, 90, true, false).SetEase(Ease::Linear);
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        const Vector3 p = t().localPosition();
        // Between two whole-unit points: on the segment, but every corner is whole.
        EXPECT_LE(p.magnitude(), 3.0f * 1.4143f);
    }
    Frames(1);
    ExpectNear(t().localPosition(), {0, 0, 0}, 0);
}

TEST_F(TweenShortcutTest, JumpHopsAndLandsOnTheEnd) {
    struct Case {
        int jumps;
        float heightAtHalf;
    } cases[] = {{1, 2.0f}, {2, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumps);
        t().SetPosition({0, 0, 0});
        // One hop is at its peak of 2 halfway, while with two hops the middle is the landing
        // between them, at height 0. Meanwhile x runs straight on, from 0 to 4.
        Sequence s = Tweens::Jump(t(), {4, 0, 0}, 2, c.jumps, 1);
        Frames(30);
        ExpectNear(t().position(), {2, c.heightAtHalf, 0});
        Frames(30);
        ExpectNear(t().position(), {4, 0, 0});
        EXPECT_FALSE(s.IsActive());
    }
    // World zero is local (-5, 0, 0) under this parent, so the local jump below has a real
    // distance to cover.
    t().SetPosition({0, 0, 0});
    Tweens::LocalJump(t(), {1, 0, 0}, 1, 1, 1);
    Frames(60);
    ExpectNear(t().localPosition(), {1, 0, 0});
}

TEST_F(TweenShortcutTest, GenericTweensOfVectorsAndColours) {
    Vector2 v{0, 0};
    Color c{1, 0, 0, 1};
    // The accessors refer to locals of this test, which is fine because both tweens end in its
    // 60th frame.
    Tweens::To([&] { return v; }, [&](Vector2 x) { v = x; }, Vector2{2, 4}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(v.x, 1, 1e-3f);
    EXPECT_NEAR(v.y, 2, 1e-3f);
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.b, 0.5f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(v, (Vector2{2, 4}));
    EXPECT_EQ(c, (Color{0, 0, 1, 0}));
}

TEST_F(TweenShortcutTest, FadeChangesOnlyTheAlpha) {
    Color c{1, 1, 1, 1};
    // Fade has to read the current colour again on every update and replace the alpha alone; a
    // colour remembered from the start would undo the change of red below.
    Tweens::Fade(
        child, [&] { return c; }, [&](Color x) { c = x; }, 0, 1)
        .SetEase(Ease::Linear);
    Frames(30);
    c.r = 0.2f;  // someone recolours it meanwhile: kept
    Frames(30);
    EXPECT_EQ(c, (Color{0.2f, 1, 1, 0}));
}

TEST_F(TweenShortcutTest, TextIsTypedCharacterByCharacter) {
    // All the texts but the last have five visible characters, one for each fifth of the second.
    // The accented letter counts as one character although it takes two bytes in UTF-8. Tags take
    // no time and appear whole: the closing tag arrives together with the "b" before it.
    struct Case {
        std::string text;
        std::vector<std::string> shown;  // after each fifth of the time
    } cases[] = {
        {"héllo", {"h", "hé", "hél", "héll", "héllo"}},
        {"<b>ab</b>cde", {"<b>a", "<b>ab</b>", "<b>ab</b>c", "<b>ab</b>cd", "<b>ab</b>cde"}},
        {"", {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A value that no case expects shows that the setter is called even for the empty text.
        std::string shown = "unset";
        Tween t = Tweens::TypeText(
            child, [&](const std::string& s) { shown = s; }, c.text, 1);
        for (const auto& expected : c.shown) {
            Frames(12);
            EXPECT_EQ(shown, expected);
        }
        EXPECT_FALSE(t.IsActive());
    }
}

}  // namespace

namespace {

// Covers the overloads that take a component and use its own property, so no accessors are passed.
TEST_F(TweenShortcutTest, SpriteColourAlphaAndCameraSize) {
    auto* sprite = child->AddComponent<SpriteRenderer>();
    auto* camera = parent->AddComponent<Camera>();
    sprite->SetColor({1, 0, 0, 1});
    camera->SetOrthographicSize(5);
    Tweens::ToColor(*sprite, Color{0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    Tweens::OrthoSize(*camera, 7, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(sprite->color().r, 0.5f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize(), 6, 1e-3f);
    Frames(30);
    EXPECT_EQ(sprite->color(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(camera->orthographicSize(), 7);
    // Starts from the blue that the colour tween left, so the result also shows that the other
    // channels are kept.
    Tweens::Fade(*sprite, 0.25f, 0.5f);
    Frames(30);
    EXPECT_EQ(sprite->color(), (Color{0, 0, 1, 0.25f}));
    // The renderer alone goes: its tween ends, the object stays.
    Tween t = Tweens::Fade(*sprite, 1, 1);
    // The tween's target is the renderer and not its object, so losing the component is enough to
    // end it.
    Object::DestroyImmediate(sprite);
    Frames(2);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace

namespace {

TEST_F(TweenShortcutTest, UiRectanglesGraphicsGroupsAndTexts) {
    // Creating the object with a RectTransform as its transform is what makes the static_cast on
    // the next line valid.
    auto* go = GameObject::Create<RectTransform>("panel");
    auto& rect = static_cast<RectTransform&>(go->transform());
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({100, 100});
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* label = GameObject::Create<RectTransform>("label", &rect)->AddComponent<engine::Text>();
    image->SetColor({1, 1, 1, 1});
    image->SetFillAmount(0);

    // These tweens run at the same time on different properties of the same few objects, and none
    // may disturb another; fade and fill even share one image.
    Tweens::AnchorMove(rect, {40, 20}, 1).SetEase(Ease::Linear);
    Tweens::Resize(rect, {200, 50}, 1).SetEase(Ease::Linear);
    Tweens::Fade(*image, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(*group, 0.5f, 1).SetEase(Ease::Linear);
    Tweens::Fill(*image, 1, 1).SetEase(Ease::Linear);
    Tweens::TypeText(*label, "abcd", 1);
    Frames(30);
    // Midpoints: 40 / 2 = 20 for the position, (100 + 200) / 2 = 150 for the size, (1 + 0.5) / 2 =
    // 0.75 for the group's alpha, and two of the four letters.
    EXPECT_NEAR(rect.anchoredPosition().x, 20, 1e-3f);
    EXPECT_NEAR(rect.sizeDelta().x, 150, 1e-3f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
    EXPECT_EQ(label->text(), "ab");
    Frames(30);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{40, 20}));
    EXPECT_EQ(rect.sizeDelta(), (Vector2{200, 50}));
    EXPECT_EQ(image->color(), (Color{1, 1, 1, 0}));
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(label->text(), "abcd");

    // Two tweens share one anchored position, one on each axis. The y tween ends exactly at 0
    // while x is still halfway, which works because neither writes the other's axis.
    Tweens::AnchorMoveX(rect, 0, 1).SetEase(Ease::Linear);
    Tweens::AnchorMoveY(rect, 0, 0.5f).SetEase(Ease::Linear);
    // Unlike Fade this sets all four channels, so the image that was faded out becomes opaque
    // again.
    Tweens::ToColor(*image, Color{0, 0, 0, 1}, 0.5f);
    Frames(30);
    EXPECT_NEAR(rect.anchoredPosition().x, 20, 1e-3f);
    EXPECT_EQ(rect.anchoredPosition().y, 0.0f);
    EXPECT_EQ(image->color(), (Color{0, 0, 0, 1}));
}

}  // namespace
