// The common folder's object, component and screen helpers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "fyxcommon/common/extensions/ComponentExtensions.h"
#include "fyxcommon/common/extensions/SceneObjectExtensions.h"
#include "fyxcommon/common/utils/ScreenUtils.h"
#include "support/Fixture.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"

namespace {

using FyxCommon::SceneObjectExtensions;

// Two empty component types, so that the parent search can be asked for a type the chain carries
// and for one it lacks.
class Marker : public engine::Component {};
class Host : public engine::Component {};

// Gives each test a fresh scene to create its objects in, and a helper that builds parent chains.
class FyxExtensionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override {
        // The resolution is shared by the whole process, so it is put back here; otherwise the
        // size ScreenMeasures sets would reach later tests.
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    engine::GameObject* Child(engine::GameObject* parent, const char* name, bool active = true) {
        auto* go = engine::GameObject::Create(name, &parent->transform());
        go->SetActive(active);
        return go;
    }
};

TEST_F(FyxExtensionsTest, IsTemplateOnlyForUnhiddenObjectsOutsideEveryScene) {
    auto* prefab =
        engine::Resources::Add("T", std::make_unique<engine::Prefab>("T", [](engine::GameObject&) {}));
    engine::GameObject* tmpl = prefab->templateObject();
    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(tmpl));
    // A copy of the template, like an object created directly, belongs to the scene, and that is
    // enough to make the answer false.
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(engine::Instantiate(*tmpl)));
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(engine::GameObject::Create("placed")));
    // Only the flag changes between the two checks of the same object, so the flag alone turns the
    // answer.
    tmpl->SetHideFlags(engine::HideFlags::HideInHierarchy);
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(tmpl));
    EXPECT_THROW(SceneObjectExtensions::IsTemplate(nullptr), std::invalid_argument);
}

TEST_F(FyxExtensionsTest, ComponentSearchUpTheParentsFindsTheNearest) {
    auto* root = engine::GameObject::Create("root");
    auto* grand = Child(root, "grand");
    auto* leaf = Child(Child(grand, "parent"), "leaf");
    // Both the root and grand carry a Marker, so a search that ran on to the top would return the
    // wrong one.
    root->AddComponent<Marker>();
    auto* nearest = grand->AddComponent<Marker>();
    Marker* found = nullptr;
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentAllParent(leaf, found));
    EXPECT_EQ(found, nearest);
    Host* none = nullptr;
    EXPECT_FALSE(SceneObjectExtensions::TryGetComponentAllParent(leaf, none));
    EXPECT_THROW(SceneObjectExtensions::TryGetComponentAllParent<Marker>(nullptr, found),
                 std::invalid_argument);
}

TEST_F(FyxExtensionsTest, LowestChildDescendsThroughTheLastActiveChildren) {
    auto* root = engine::GameObject::Create("root");
    // With no children to descend into, the object's own transform is the answer.
    EXPECT_EQ(SceneObjectExtensions::GetLowestChild(root), &root->transform());
    auto* a = Child(root, "a");
    Child(a, "a0");
    auto* a1 = Child(a, "a1");
    Child(a, "a2", false);
    Child(root, "b", false);
    // b is the last child of root but inactive, so the walk takes a; under it a2 is skipped the
    // same way, which leaves a1.
    EXPECT_EQ(SceneObjectExtensions::GetLowestChild(root), &a1->transform());
    a1->SetActive(false);
    EXPECT_EQ(SceneObjectExtensions::GetLowestChild(root)->gameObject().name(), "a0");
}

TEST_F(FyxExtensionsTest, DelayCallWaitsOnItsClockAndDiesWithItsHost) {
    auto* go = engine::GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    int scaled = 0, real = 0, orphaned = 0;
    // At half speed, 1.1 s of real time is only 0.55 s of scaled time, so just the real-time call
    // has fired. One more second makes 1.05 s scaled, just past the delay of 1.
    engine::Time::SetTimeScale(0.5f);
    FyxCommon::ComponentExtensions::DelayCall(
        *host, 1, [&] { ++scaled; }, false);
    FyxCommon::ComponentExtensions::DelayCall(
        *host, 1, [&] { ++real; }, true);
    Seconds(1.1f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    Seconds(1);
    EXPECT_EQ(scaled, 1);
    engine::Time::SetTimeScale(1);
    FyxCommon::ComponentExtensions::DelayCall(
        *host, 0.5f, [&] { ++orphaned; }, false);
    // The host goes while its call is still pending, and the wait after it is twice the 0.5 s
    // delay.
    engine::Object::Destroy(go);
    Seconds(1);
    EXPECT_EQ(orphaned, 0);
}

TEST_F(FyxExtensionsTest, ScreenMeasures) {
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_NEAR(FyxCommon::ScreenUtils::GetRateMutiply(), 1, 1e-5f);
    auto* go = engine::GameObject::Create<engine::RectTransform>("half");
    auto* rect = dynamic_cast<engine::RectTransform*>(&go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0.5f, 1});
    // The anchors span half the width and the full height: 0.5 * 1080 = 540 and 1 * 1920 = 1920.
    EXPECT_EQ(FyxCommon::ScreenUtils::GetRectSizeDelta(*rect), (engine::Vector2{540, 1920}));
    engine::Screen::SetResolution(1080, 2340);
    // The width is unchanged, so the rate follows the height: 2340 / 1920 = 1.21875.
    EXPECT_NEAR(FyxCommon::ScreenUtils::GetRateMutiply(), 1.21875f, 1e-4f);
}

}  // namespace
