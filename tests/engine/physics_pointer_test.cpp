// Colliders as buttons: a press and release over the same collider reach its object once.
#include <gtest/gtest.h>

#include "input/Input.h"
#include "input/InputSimulator.h"
#include "physics_fixture.h"
#include "render/Camera.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// A simulated pointer presses, moves and releases at world points turned into screen points, and
// each button counts the clicks that reach it. The fixture adds the input subsystem and a main
// camera to the physics engine, and frames must run between the pointer's actions so that each is
// seen separately.
struct Clicks : Component {
    int count = 0;
    void OnMouseUpAsButton() override { ++count; }
};

class ColliderButtons : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Engine::AddSubsystem(&Input::subsystem());
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // The camera looks from z = -10, so of two buttons at the same place the one with the
        // smaller z is nearer.
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
    }
    // A static box button of size 2 around `at`, at depth z.
    Clicks* Button(std::string name, Vector2 at, float z = 0) {
        auto* go = GameObject::Create(std::move(name));
        go->transform().SetPosition({at.x, at.y, z});
        go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        // The counter sits on the collider's own object, which is the one that receives the click.
        return go->AddComponent<Clicks>();
    }
    Vector2 Screen(Vector2 world) const {
        const Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Press at `from`, move to `via`, release at `to` (world points), one frame apart.
    void Gesture(Vector2 from, Vector2 via, Vector2 to) {
        sim.Press(Screen(from));
        Frames(1);
        sim.Move(Screen(via));
        Frames(1);
        sim.Release(Screen(to));
        Frames(2);
    }
    Camera* camera = nullptr;
    InputSimulator sim;
};

struct GestureCase {
    const char* name;
    Vector2 from, via, to;
    int clicks;
};

// Joins the button fixture with a test parameter, so every gesture runs in a fresh scene.
class ButtonGestures : public ColliderButtons, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ButtonGestures, ClickOnlyWhenPressAndReleaseAreOnTheSameCollider) {
    const GestureCase& g = GetParam();
    Clicks* button = Button("Button", {0, 0});
    Clicks* other = Button("Other", {4, 0});
    Gesture(g.from, g.via, g.to);
    EXPECT_EQ(button->count, g.clicks);
    EXPECT_EQ(other->count, 0) << "the neighbour never hears of it";
}

// The button covers -1 to 1 on both axes and its neighbour x from 3 to 5, so (0, 3) hits neither.
// In out_and_back the pointer leaves and releases at another point of the same button, which still
// counts.
INSTANTIATE_TEST_SUITE_P(
    Physics, ButtonGestures,
    ::testing::Values(GestureCase{"tap", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, 1},
                      GestureCase{"released_elsewhere", {0, 0}, {0, 0}, {0, 3}, 0},
                      GestureCase{"pressed_elsewhere", {0, 3}, {0, 3}, {0, 0}, 0},
                      GestureCase{"out_and_back", {0, 0}, {0, 3}, {0.8f, -0.8f}, 1},
                      GestureCase{"pressed_here_released_on_neighbour", {0, 0}, {0, 0}, {4, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderButtons, NearestToTheCameraTakesThePressAndDisabledOnesNone) {
    Clicks* back = Button("Back", {0, 0}, 1);  // made first, yet farther from the camera
    Clicks* front = Button("Front", {0, 0}, -1);
    Gesture({0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(front->count, 1);
    EXPECT_EQ(back->count, 0);

    // Only the collider is disabled, so the same gesture now falls through to the button behind.
    front->gameObject().GetComponent<Collider2D>()->SetEnabled(false);
    Gesture({0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(back->count, 1) << "a disabled collider is not under the pointer";

    // Here the collider stays enabled and still takes the press; it is the counting component that
    // must not be called.
    back->SetEnabled(false);
    Gesture({0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(back->count, 1) << "disabled components do not hear";
}

TEST_F(ColliderButtons, DestroyedBetweenPressAndReleaseIsSafe) {
    Clicks* button = Button("Button", {0, 0});
    sim.Press(Screen({0, 0}));
    Frames(1);
    Object::Destroy(&button->gameObject());
    // Lets the deferred destruction finish before the release, so the pressed collider no longer
    // exists by then. The old button pointer must not be read from here on.
    Frames(1);
    sim.Release(Screen({0, 0}));
    Frames(2);
    // A new button at the same place must not inherit the press made on the destroyed one.
    Clicks* again = Button("Again", {0, 0});
    EXPECT_EQ(again->count, 0);
}

}  // namespace
