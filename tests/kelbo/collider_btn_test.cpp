// A collider as a button, with and without UI over it.
#include <gtest/gtest.h>

#include "engine/ui_fixture.h"
#include "input/InputSimulator.h"
#include "kelbo/runtime/ColliderBtn.h"
#include "physics/BoxCollider2D.h"
#include "physics/Physics2D.h"

namespace {

// Places a button with a default box collider in the scene and counts its clicks. The physics is
// installed before the collider is added.
class ColliderBtnTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Physics2D::Install();
        auto* go = engine::GameObject::Create("Button");
        go->AddComponent<engine::BoxCollider2D>();
        button = go->AddComponent<Kelbo::ColliderBtn>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    Kelbo::ColliderBtn* button = nullptr;
    int clicks = 0;
    engine::InputSimulator input;
};

TEST_F(ColliderBtnTest, AReleaseOverTheColliderClicks) {
    // This point lies over the collider; the frames after it let the press and release be
    // processed before the count is read.
    input.Tap({360, 640});
    Frames(3);
    EXPECT_EQ(clicks, 1);
    input.Tap({600, 200});  // beside it
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ColliderBtnTest, UIOverTheColliderSwallowsTheClick) {
    engine::Canvas* canvas = MakeCanvas();
    // The panel covers the point tapped next, so the same tap that clicked in the test above must
    // now do nothing.
    Box(canvas, "Panel", {0, 0}, {300, 300});
    input.Tap({360, 640});
    Frames(3);
    EXPECT_EQ(clicks, 0);
    // Follows the last pointer position, and so turns false after the second tap.
    EXPECT_TRUE(button->IsPointerOverUIObject());
    input.Tap({360, 100});  // below the panel, off the collider
    Frames(3);
    EXPECT_FALSE(button->IsPointerOverUIObject());
}

}  // namespace
