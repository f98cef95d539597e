// The framework's transform, object, number, vector, camera, renderer and screen helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "kelbo/common/extensions/CameraExtensions.h"
#include "kelbo/common/extensions/Helpers.h"
#include "kelbo/common/extensions/MathfExtension.h"
#include "kelbo/common/extensions/NumberExtensions.h"
#include "kelbo/common/extensions/RendererExtensions.h"
#include "kelbo/common/extensions/SceneObjectExtensions.h"
#include "kelbo/common/extensions/SoftwareKeyboardArea.h"
#include "kelbo/common/extensions/TransformExtensions.h"
#include "kelbo/common/extensions/Vector3Extensions.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/SpriteRenderer.h"
#include "support/Fixture.h"
#include "ui/Screen.h"

namespace {

using Kelbo::SceneObjectExtensions;
using Kelbo::TransformExtensions;

// Every test starts with a parent and five children, c0 to c4, in that sibling order; the expected
// walks and paths below depend on it.
class KelboExtensionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Test");
        parent = engine::GameObject::Create("parent");
        for (int i = 0; i < 5; ++i) engine::GameObject::Create("c" + std::to_string(i), &parent->transform());
    }
    // Screen settings are static and would carry over into the next test, so they are put back
    // before the engine is torn down.
    void TearDown() override {
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    engine::GameObject* parent = nullptr;
};

TEST_F(KelboExtensionsTest, ChildWalksSurviveActionsThatDestroyWhatTheyAreGiven) {
    std::vector<std::string> seen;
    // The walk goes from the last child to the first, so destroying the child at hand does not
    // shift the ones still to come. Walking forwards, the removal of c0 would move c1 to index 0
    // and the walk would step over it.
    TransformExtensions::ForEveryChild(parent->transform(), [&](engine::Transform& child) {
        seen.push_back(child.gameObject().name());
        // Immediate destruction takes the child out of the list during the walk; a deferred one
        // would not put the walk to the test.
        engine::Object::DestroyImmediate(&child.gameObject());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"c4", "c3", "c2", "c1", "c0"}));
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(KelboExtensionsTest, ChildWalkSkipsIndicesAnActionTookAway) {
    int calls = 0;
    // Starts at index 4. The first call removes two and leaves three, so index 3 is skipped; the
    // call at index 2 leaves one, so index 1 is skipped; the call at index 0 removes the last.
    // That makes three calls for five children.
    TransformExtensions::ForEveryChild(parent->transform(), [&](engine::Transform&) {
        ++calls;
        // takes two children at a time
        for (int k = 0; k < 2 && parent->transform().childCount() > 0; ++k)
            engine::Object::DestroyImmediate(&parent->transform().GetChild(0)->gameObject());
    });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(KelboExtensionsTest, ObjectFormsOfTheChildOperations) {
    SceneObjectExtensions::DisableChildren(*parent);
    // Inactive children are still listed, otherwise this loop would have nothing to check.
    for (auto* child : TransformExtensions::Children(parent->transform()))
        EXPECT_FALSE(child->gameObject().activeSelf());
    SceneObjectExtensions::EnableChildren(*parent);
    std::vector<std::string> names;
    for (auto* child : TransformExtensions::Children(parent->transform()))
        names.push_back(child->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4"}));
    SceneObjectExtensions::DestroyChildren(*parent);
    EXPECT_EQ(parent->transform().childCount(), 5);  // deferred to the end of the frame
    // Ends the frame, and only then do the destroyed children leave the parent.
    Frames(1);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(KelboExtensionsTest, ResetLayersHideFlagsAndPaths) {
    auto* child = parent->transform().GetChild(0);
    auto* leaf = engine::GameObject::Create("leaf", child);
    leaf->transform().SetPosition({3, 4, 5});
    leaf->transform().SetLocalScale({2, 2, 2});
    SceneObjectExtensions::ResetTransformation(*leaf);
    // The parent and c0 were never moved, so the leaf's world position returns to the origin.
    EXPECT_EQ(leaf->transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(leaf->transform().localScale(), (engine::Vector3{1, 1, 1}));

    // Reaches the parent itself and the leaf two levels below it, not just the direct children.
    SceneObjectExtensions::SetLayersRecursively(*parent, 5);
    EXPECT_EQ(leaf->layer(), 5);
    EXPECT_EQ(parent->layer(), 5);

    // Sets other flags first; the exact match below then shows that they are replaced rather than
    // added to.
    leaf->SetHideFlags(static_cast<engine::HideFlags>(6));
    SceneObjectExtensions::HideInHierarchy(*leaf);
    EXPECT_EQ(leaf->hideFlags(), engine::HideFlags::HideInHierarchy);

    EXPECT_EQ(SceneObjectExtensions::Path(*leaf), "/parent/c0/leaf");
    // The full form appends the object's own name once more, so "leaf" appears twice.
    EXPECT_EQ(SceneObjectExtensions::PathFull(*leaf), "/parent/c0/leaf/leaf");
    // Switches off c0 only. The leaf keeps its place at the end of its path, but c0 drops out of
    // the middle.
    child->gameObject().SetActive(false);
    EXPECT_EQ(SceneObjectExtensions::Path(*leaf), "/parent/leaf");  // inactive ancestors are left out
}

TEST_F(KelboExtensionsTest, NumbersAndVectors) {
    // The result is a fraction, 1 / 4 = 0.25, not 25.
    EXPECT_FLOAT_EQ(Kelbo::NumberExtensions::PercentageOf(1, 4), 0.25f);
    // A zero whole gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Kelbo::NumberExtensions::PercentageOf(3, 0), 0);
    // Raises 2 to the lower limit 5; the line below cuts 2.5 down to the upper limit 1.
    EXPECT_EQ(Kelbo::NumberExtensions::AtLeast(2, 5), 5);
    EXPECT_DOUBLE_EQ(Kelbo::NumberExtensions::AtMost(2.5, 1.0), 1.0);
    const std::vector<double> values{3, -1, 7};
    EXPECT_DOUBLE_EQ(Kelbo::MathfExtension::Min(values), -1);
    EXPECT_DOUBLE_EQ(Kelbo::MathfExtension::Max(values), 7);
    // An empty list gives 0 rather than reading an element that is not there.
    EXPECT_DOUBLE_EQ(Kelbo::MathfExtension::Max(std::vector<double>{}), 0);
    EXPECT_TRUE(Kelbo::Vector3Extensions::InRangeOf({0, 0, 0}, {3, 4, 0}, 5));  // on the border
    EXPECT_FALSE(Kelbo::Vector3Extensions::InRangeOf({0, 0, 0}, {3, 4, 0}, 4.99f));
    // An empty component keeps the old value, as does one left out: only y changes, from 2 to 9.
    EXPECT_EQ(Kelbo::Vector3Extensions::With({1, 2, 3}, {}, 9.0f), (engine::Vector3{1, 9, 3}));
    EXPECT_EQ(Kelbo::Vector3Extensions::Add({1, 2, 3}, 1, 1, 1), (engine::Vector3{2, 3, 4}));
}

TEST_F(KelboExtensionsTest, ViewportExtentsZWriteWaitsAndKeyboard) {
    // Gives an aspect of 640 / 1280 = 0.5, which the extents below use, and the full height of
    // 1280 for the keyboard check at the end.
    engine::Screen::SetResolution(640, 1280);
    auto* cam = parent->AddComponent<engine::Camera>();
    cam->SetNearClipPlane(1);
    cam->SetFieldOfView(90);
    // At near plane 1 and a 90 degree field of view the half height is tan(45°) = 1 and the half
    // width 1 × 0.5 = 0.5. The margin adds 0.2 to each, giving 1.2 and 0.7.
    const engine::Vector2 e = Kelbo::CameraExtensions::GetViewportExtentsWithMargin(*cam);
    EXPECT_NEAR(e.x, 0.7f, 1e-5f);
    EXPECT_NEAR(e.y, 1.2f, 1e-5f);

    auto* sprite = parent->transform().GetChild(0)->gameObject().AddComponent<engine::SpriteRenderer>();
    sprite->material().SetColor(engine::Color::white());
    // The depth flag and the render queue change together: off goes with queue 3100, on with 3000.
    Kelbo::RendererExtensions::DisableZWrite(*sprite);
    EXPECT_EQ(sprite->material().GetInt("_ZWrite"), 0);
    EXPECT_EQ(sprite->material().renderQueue, 3100);
    Kelbo::RendererExtensions::EnableZWrite(*sprite);
    EXPECT_EQ(sprite->material().GetInt("_ZWrite"), 1);
    EXPECT_EQ(sprite->material().renderQueue, 3000);

    // Compares addresses, not values: the same duration returns one shared object, while different
    // durations get objects of their own.
    EXPECT_EQ(&Kelbo::Helpers::GetWaitForSeconds(0.5f), &Kelbo::Helpers::GetWaitForSeconds(0.5f));
    EXPECT_NE(&Kelbo::Helpers::GetWaitForSeconds(0.5f), &Kelbo::Helpers::GetWaitForSeconds(0.25f));

    EXPECT_EQ(Kelbo::SoftwareKeyboardArea::Height(), 0);  // the desktop window shows the whole screen
    // With 800 of the 1280 rows left visible, the keyboard takes up the remaining 480.
    Kelbo::SoftwareKeyboardArea::SetVisibleFrameHeight([] { return 800; });
    EXPECT_EQ(Kelbo::SoftwareKeyboardArea::Height(), 480);
}

}  // namespace
