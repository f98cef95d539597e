// Dragging world sprites through the physics raycaster, the rectangle helper, and the alpha hit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_fixture.h"
#include "input/InputSimulator.h"
#include "physics/Physics2D.h"
#include "physics/PolygonCollider2D.h"
#include "render/Draw.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "ui/EventTrigger.h"
#include "ui/PhysicsRaycaster2D.h"
#include "wuxlib/actionlib/DragObject.h"
#include "wuxlib/actionlib/RectDetection.h"
#include "wuxlib/common/AlphaHit.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class DragTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Physics2D::Install();
        camera->gameObject().AddComponent<engine::PhysicsRaycaster2D>();
        auto* go = engine::GameObject::Create("Box");
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(
            engine::Sprite::Create(engine::Draw::Solid(100, 100, engine::Color::white()), 100));
        go->AddComponent<engine::PolygonCollider2D>();
        trigger = go->AddComponent<engine::EventTrigger>();
        drag = go->AddComponent<WUXLib::DragObject>();
        drag->eventTrigger = trigger;
        Frames(1);  // Start: Init
    }
    // The screen pixel of a world point (100 pixels a unit, the origin at the screen's centre).
    static Vector2 Screen(Vector2 world) { return {360 + world.x * 100, 640 + world.y * 100}; }
    int Listeners(engine::EventTriggerType type) const {
        int n = 0;
        for (auto& entry : trigger->triggers)
            if (entry.eventID == type) n += entry.callback.listenerCount();
        return n;
    }

    engine::EventTrigger* trigger = nullptr;
    WUXLib::DragObject* drag = nullptr;
    engine::InputSimulator input;
};

struct AxesCase {
    std::string name;
    bool horizontal, vertical, dragable;
    Vector3 end;
};
class DragAxes : public DragTest, public testing::WithParamInterface<AxesCase> {};

TEST_P(DragAxes, TheObjectFollowsThePointerOnItsFreeAxesKeepingItsOffset) {
    const auto& c = GetParam();
    drag->SetHorizontal(c.horizontal);
    drag->SetVertical(c.vertical);
    drag->SetIsDragable(c.dragable);
    // Pressed off its centre, dragged diagonally by (1.5, 1) world units.
    input.Drag(Screen({0.2f, -0.3f}), Screen({1.7f, 0.7f}), 10);
    Frames(14);
    const Vector3 p = drag->transform().position();
    EXPECT_NEAR(p.x, c.end.x, 1e-3f);
    EXPECT_NEAR(p.y, c.end.y, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Axes, DragAxes,
                         testing::Values(AxesCase{"Both", true, true, true, {1.5f, 1, 0}},
                                         AxesCase{"HorizontalOnly", true, false, true, {1.5f, 0, 0}},
                                         AxesCase{"VerticalOnly", false, true, true, {0, 1, 0}},
                                         AxesCase{"Neither", false, false, true, {0, 0, 0}},
                                         AxesCase{"NotDragable", true, true, false, {0, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DragTest, ThePolygonColliderTakesTheSpritesOutline) {
    auto* collider = drag->GetComponent<engine::PolygonCollider2D>();
    ASSERT_EQ(collider->pathCount(), 1);
    EXPECT_EQ(collider->GetPath(0).size(), 4u);
    EXPECT_NE(engine::Physics2D::OverlapPoint({0.45f, 0.45f}), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.55f, 0}), nullptr);
}

TEST_F(DragTest, AStepRightAfterThePressWithoutMovingLeavesTheObjectWhereItIs) {
    drag->transform().SetPosition({0.5f, 0.25f, 0});
    engine::PointerEventData data;
    data.position = Screen({0.1f, 0.1f});
    drag->OnPointerDown(data);
    drag->OnDrag(data);
    EXPECT_EQ(drag->transform().position(), (Vector3{0.5f, 0.25f, 0}));
}

TEST_F(DragTest, InitRegistersOnceAndAgainAfterTheListenersWereRemoved) {
    drag->Init();
    EXPECT_EQ(Listeners(engine::EventTriggerType::PointerDown), 1);
    EXPECT_EQ(Listeners(engine::EventTriggerType::Drag), 1);
    drag->RemoveAllListener();
    EXPECT_EQ(Listeners(engine::EventTriggerType::PointerDown), 0);
    EXPECT_FALSE(drag->IsInit());
    input.Drag(Screen({0, 0}), Screen({1, 0}), 5);
    Frames(8);
    EXPECT_EQ(drag->transform().position(), (Vector3{0, 0, 0}));
    drag->Init();
    EXPECT_EQ(Listeners(engine::EventTriggerType::Drag), 1);
}

TEST_F(DragTest, UIOverTheSpriteTakesThePointerFirst) {
    engine::Canvas* canvas = MakeCanvas();
    Box(canvas, "Panel", {0, 0}, {720, 1280});
    input.Drag(Screen({0, 0}), Screen({1, 1}), 8);
    Frames(12);
    EXPECT_EQ(drag->transform().position(), (Vector3{0, 0, 0}));
}

class RectDetectionTest : public testing_support::EngineTest {};

TEST_F(RectDetectionTest, LowerEdgesAreInsideUpperEdgesOutsideAndNearPosClampsEdgesIncluded) {
    engine::SceneManager::CreateScene("Test");
    auto* go = engine::GameObject::Create<engine::RectTransform>("Area");
    auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
    rt->SetSizeDelta({200, 100});
    WUXLib::RectDetection rect(*rt, 0.01f);
    struct Case {
        Vector3 point;
        bool in;
    } cases[] = {{{-1, -0.5f, 0}, true}, {{1, 0.5f, 0}, false}, {{0.999f, 0.499f, 0}, true},
                 {{1, 0, 0}, false},     {{0, 0.5f, 0}, false}, {{-1.001f, 0, 0}, false}};
    for (const auto& c : cases) EXPECT_EQ(rect.CheckIn(c.point), c.in) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(rect.NearPos({5, 0, 3}), (Vector3{1, 0, 3}));
    EXPECT_EQ(rect.NearPos({-5, -7, 0}), (Vector3{-1, -0.5f, 0}));
    go->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(rect.CheckIn(go->transform()));  // the rectangle stays until it is converted again
    rect.ChangeRect(*rt);
    EXPECT_TRUE(rect.CheckIn(go->transform()));
}

class AlphaHitTest : public ui_testing::UiTest {};

TEST_F(AlphaHitTest, TouchesOnNearlyTransparentPixelsGoToWhatLiesBehind) {
    engine::Canvas* canvas = MakeCanvas();
    std::vector<std::string> hits;
    Box(canvas, "Back", {0, 0}, {400, 400})->gameObject().AddComponent<ui_testing::Recorder>(&hits);
    auto art = engine::Texture2D::Create(2, 1);
    art->SetPixel(0, 0, {1, 1, 1, 0.05f});
    art->SetPixel(1, 0, {1, 1, 1, 0.2f});
    art->Apply();
    engine::Image* front = Box(canvas, "Front", {0, 0}, {400, 400});
    front->SetSprite(engine::Sprite::Create(art, 1));
    front->gameObject().AddComponent<ui_testing::Recorder>(&hits);
    front->gameObject().AddComponent<WUXLib::AlphaHit>();
    EXPECT_FLOAT_EQ(front->alphaHitTestMinimumThreshold(), 0.1f);
    engine::InputSimulator input;
    input.Tap({260, 640});  // left half, alpha 0.05
    Frames(3);
    input.Tap({460, 640});  // right half, alpha 0.2
    Frames(3);
    std::vector<std::string> downs;
    for (const auto& h : hits)
        if (h.ends_with(":down")) downs.push_back(h);
    EXPECT_EQ(downs, (std::vector<std::string>{"Back:down", "Front:down"}));
}

}  // namespace
