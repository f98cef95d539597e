// Bodies: falling and resting, Transform sync both ways, body types, mass and forces.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

struct RestCase {
    const char* name;
    float radius;
    Vector3 scale;        // of the ball object
    Vector3 parentScale;  // of a parent holding the ball (identity: no parent)
    float expectedY;      // centre height at rest on a floor whose top is y = 0
};

// Drops a ball and checks its height at rest, which shows the radius the physics really uses once
// the scales of the object and its parent are applied.
class RestingHeight : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingHeight, CircleComesToRestOnTheFloor) {
    const RestCase& p = GetParam();
    Floor(0);
    Transform* parent = nullptr;
    if (p.parentScale != Vector3::one()) {
        auto* holder = GameObject::Create("Holder");
        holder->transform().SetPosition({2, 1, 0});
        holder->transform().SetLocalScale(p.parentScale);
        parent = &holder->transform();
    }
    // Made first and placed afterwards in world coordinates, so all cases fall from (2, 4)
    // whatever the holder's own position and scale.
    GameObject* ball = Ball("Ball", {0, 0}, p.radius, parent);
    ball->transform().SetPosition({2, 4, 0});
    ball->transform().SetLocalScale(p.scale);

    Seconds(4);

    // The height depends on the collider's size; x must stay put, since nothing pushes a ball
    // sideways on a level floor.
    EXPECT_NEAR(At(ball).y, p.expectedY, 0.03f);
    EXPECT_NEAR(At(ball).x, 2.0f, 1e-3f);
    EXPECT_NEAR(Body(ball).position().y, At(ball).y, 1e-4f) << "the Transform follows the body";
    EXPECT_FALSE(Body(ball).IsAwake()) << "a resting body goes to sleep";
}

INSTANTIATE_TEST_SUITE_P(Physics, RestingHeight,
                         ::testing::Values(RestCase{"plain", 0.5f, {1, 1, 1}, {1, 1, 1}, 0.5f},
                                           RestCase{"scaled", 0.5f, {2, 2, 1}, {1, 1, 1}, 1.0f},
                                           RestCase{
                                               "uneven_scale_takes_larger", 0.5f, {1, 3, 1}, {1, 1, 1}, 1.5f},
                                           RestCase{"under_scaled_parent", 0.25f, {1, 1, 1}, {2, 2, 1}, 0.5f},
                                           RestCase{"small", 0.1f, {1, 1, 1}, {1, 1, 1}, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyUnderAMovedParentStartsAtItsWorldPlacement) {
    // Without gravity the one frame run below cannot move the ball, so the checks see the starting
    // placement alone.
    Physics2D::settings().gravity = {0, 0};
    auto* pool = GameObject::Create("Pool");
    pool->transform().SetPosition({10, -3, 0});
    pool->transform().SetEulerAngles({0, 0, 90});
    GameObject* ball = Ball("Ball", {0, 0}, 0.5f, &pool->transform());
    ball->transform().SetLocalPosition({1, 0, 0});  // world (10, -2) under the turned parent

    Frames(1);

    EXPECT_NEAR(Body(ball).position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(Body(ball).position().y, -2.0f, 1e-4f);
    EXPECT_NEAR(Body(ball).rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(At(ball).x, 10.0f, 1e-4f);
    EXPECT_NEAR(At(ball).y, -2.0f, 1e-4f);
    // The collider has to be at the world placement as well, not just the body's own position.
    EXPECT_TRUE(Physics2D::OverlapPoint({10, -2}));
}

TEST_F(PhysicsTest, TransformMovedByCodeMovesTheBodyBeforeTheNextStep) {
    Floor(0);
    GameObject* ball = Ball("Ball", {0, 0.5f});
    Seconds(2);  // resting, asleep
    ASSERT_FALSE(Body(ball).IsAwake());

    // The body is asleep here, so the move has to wake it as well as carry it over; otherwise it
    // would hang at the new place.
    ball->transform().SetPosition({3, 6, 0});
    Frames(1);

    EXPECT_NEAR(Body(ball).position().x, 3.0f, 1e-5f);
    EXPECT_LT(At(ball).y, 6.0f) << "woken and falling from the new place";
    // One frame of 1/60 s falls less than 0.01, so the ball must still be close to 6.
    EXPECT_GT(At(ball).y, 5.9f);
    Seconds(3);
    EXPECT_NEAR(At(ball).y, 0.5f, 0.03f);
    EXPECT_NEAR(At(ball).x, 3.0f, 1e-3f);
}

// A resting (asleep) ball under a holder, changed in every way that moves or reshapes it without calling
// the ball's own world setters: the body takes the new placement and shape before the next step.
struct RestingChange {
    const char* name;
    void (*change)(Transform& holder, Transform& ball, Transform& elsewhere);
};

class ChangeOfARestingBody : public PhysicsTest, public ::testing::WithParamInterface<RestingChange> {};

// Each case changes a transform while the body sleeps, then runs one frame and compares the body
// with where the transform was just before that frame.
TEST_P(ChangeOfARestingBody, ReachesTheBodyBeforeTheNextStep) {
    Floor(0);
    auto* holder = GameObject::Create("Holder");
    auto* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform().SetPosition({-4, 6, 0});
    GameObject* ball = Ball("Ball", {0, 0.5f}, 0.5f, &holder->transform());
    Seconds(2);
    ASSERT_FALSE(Body(ball).IsAwake());

    GetParam().change(holder->transform(), ball->transform(), elsewhere->transform());
    // The expected values are read from the Transform after the change, so the cases need no
    // numbers of their own.
    const Vector3 at = ball->transform().position();
    // The x scale is enough because the cases scale x and y alike.
    const float radius = 0.5f * ball->transform().lossyScale().x;
    const float angle = ball->transform().eulerAngles().z;
    Frames(1);

    EXPECT_NEAR(Body(ball).position().x, at.x, 1e-3f);
    EXPECT_NEAR(Body(ball).position().y, at.y, 0.01f) << "one frame of falling at most";
    // Compares angles modulo a whole turn, so a body at -270 agrees with a Transform that reads
    // 90.
    EXPECT_NEAR(std::remainder(Body(ball).rotation() - angle, 360.0f), 0.0f, 0.1f);
    // The two probes enclose the edge. With the holder scaled by 2 the radius is 1, so 0.9 to the
    // side must hit and 1.1 must miss; the old radius of 0.5 would fail the first.
    EXPECT_TRUE(Physics2D::OverlapPoint({at.x + 0.9f * radius, at.y})) << "the shape has the new size";
    EXPECT_FALSE(Physics2D::OverlapPoint({at.x + 1.1f * radius, at.y}));
}

const RestingChange kRestingChanges[] = {
    {"holder_moved",
     [](Transform& h, Transform&, Transform&) {
         h.SetPosition({3, 4, 0});
     }},
    {"holder_turned",
     [](Transform& h, Transform&, Transform&) {
         // The ball rests at about (0, 0.5) below the holder, so the turn alone carries it round
         // to (-0.5, 0), and with the move it ends near (-0.5, 3).
         h.SetPosition({0, 3, 0});
         h.SetLocalEulerAngles({0, 0, 90});
     }},
    {"holder_scaled",
     [](Transform& h, Transform&, Transform&) {
         // Moves the ball too: its local height of 0.5 becomes 1 in the world, which matches the
         // doubled radius, so it still touches the floor.
         h.SetLocalScale({2, 2, 1});
     }},
    {"holder_parented_away", [](Transform& h, Transform&, Transform& e) { h.SetParent(&e, false); }},
    {"ball_placed_locally",
     [](Transform&, Transform& b, Transform&) {
         b.SetLocalPosition({-2, 3, 0});
     }},
    {"ball_turned_locally",
     [](Transform&, Transform& b, Transform&) { b.SetLocalRotation(Quaternion::Euler(0, 0, 40)); }},
    {"ball_shrunk",
     [](Transform&, Transform& b, Transform&) {
         // The radius drops to 0.25 while the centre stays at 0.5, which leaves a gap under the
         // ball. It starts to fall, within the 0.01 that the test allows.
         b.SetLocalScale({0.5f, 0.5f, 1});
     }},
};

INSTANTIATE_TEST_SUITE_P(Physics, ChangeOfARestingBody, ::testing::ValuesIn(kRestingChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A static shape has to follow its parent as well, and a ball asleep on it has to notice that its
// support is gone.
TEST_F(PhysicsTest, StaticShapeFollowsAMovedOrScaledParent) {
    auto* stand = GameObject::Create("Stand");
    Floor(0, 4.0f, "Shelf")->transform().SetParent(&stand->transform());
    Floor(-5, 20.0f);
    GameObject* ball = Ball("Ball", {0, 0.5f});
    Seconds(2);
    ASSERT_FALSE(Body(ball).IsAwake());

    stand->transform().SetPosition({0, -2, 0});  // the shelf drops away from under the resting ball
    Seconds(2);
    // The top of the shelf went from 0 to -2, and the ball's radius of 0.5 puts its centre at
    // -1.5.
    EXPECT_NEAR(At(ball).y, -1.5f, 0.03f);

    stand->transform().SetLocalScale({0.1f, 1, 1});  // now too narrow to hold it: it rolls off or falls
    // At x = 1 the ball reaches from 0.5 to 1.5, beside the narrowed shelf. It falls to the lower
    // floor at -5 and rests at -4.5.
    ball->transform().SetPosition({1, 0, 0});
    Seconds(2);
    EXPECT_NEAR(At(ball).y, -4.5f, 0.03f);
}

TEST_F(PhysicsTest, AngularVelocityTurnsTheTransformInDegrees) {
    Physics2D::settings().gravity = {0, 0};
    GameObject* ball = Ball("Ball", {0, 0});
    // The velocity stays at this value for the whole second, as the last check shows, so the angle
    // reached is 90 degrees.
    Body(ball).SetAngularVelocity(90);  // degrees per second

    Seconds(1);

    EXPECT_NEAR(Body(ball).rotation(), 90.0f, 0.5f);
    EXPECT_NEAR(ball->transform().eulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(Body(ball).angularVelocity(), 90.0f, 1e-3f);
}

// The parameter is the turning speed, and its sign gives the direction.
class FullTurn : public PhysicsTest, public ::testing::WithParamInterface<float> {};

// Every quarter of a turn, both ways and past a whole turn: the Transform points where the body does.
TEST_P(FullTurn, TransformFollowsTheBodyAllTheWayRound) {
    Physics2D::settings().gravity = {0, 0};
    GameObject* ball = Ball("Ball", {0, 0});
    const float speed = GetParam();  // degrees per second
    Body(ball).SetAngularVelocity(speed);
    // Seven quarters make 630 degrees, well past one turn, so a Transform that goes wrong at 180
    // or 360 is caught.
    for (int quarter = 1; quarter <= 7; ++quarter) {
        // At 150 degrees per second a quarter takes 0.6 s.
        Seconds(90.0f / std::fabs(speed));
        // The body's angle goes on counting past 360 while the Transform's is wrapped, so the
        // directions are compared through cosine and sine and not the angles themselves.
        const float radians = Body(ball).rotation() * Mathf::Deg2Rad;
        const Vector3 right = ball->transform().right();
        EXPECT_NEAR(right.x, std::cos(radians), 1e-4f) << "quarter " << quarter;
        EXPECT_NEAR(right.y, std::sin(radians), 1e-4f) << "quarter " << quarter;
        EXPECT_NEAR(std::fabs(Body(ball).rotation()), 90.0f * quarter, 2.0f) << "quarter " << quarter;
    }
}

// The names are spelled out because GoogleTest accepts letters, digits and underscores in them,
// not a minus sign or a dot.
INSTANTIATE_TEST_SUITE_P(Physics, FullTurn, ::testing::Values(150.0f, -150.0f),
                         [](const auto& info) { return info.param > 0 ? "counter_clockwise" : "clockwise"; });

TEST_F(PhysicsTest, BodyTypeSwitchesAtRunTime) {
    GameObject* ball = Ball("Ball", {0, 10});
    Frames(10);
    // The height reached after a short fall is what both the static and the kinematic phase must
    // keep.
    const float y = At(ball).y;
    ASSERT_LT(y, 10.0f);

    Body(ball).SetBodyType(RigidbodyType2D::Static);
    Frames(30);
    EXPECT_EQ(At(ball).y, y) << "a static body holds still";
    // The speed gained in the ten frames of falling is dropped by the switch, not kept for later.
    EXPECT_EQ(Body(ball).velocity(), Vector2{});

    Body(ball).SetBodyType(RigidbodyType2D::Kinematic);
    // Given after the switch, since a static body takes no velocity.
    Body(ball).SetVelocity({1, 0});
    Seconds(1);
    EXPECT_NEAR(At(ball).x, 1.0f, 1e-3f) << "kinematic: moves by its velocity";
    EXPECT_NEAR(At(ball).y, y, 1e-4f) << "kinematic: no gravity";

    Body(ball).SetBodyType(RigidbodyType2D::Dynamic);
    // Clears the sideways motion, so the drop that follows comes from gravity alone: ten frames
    // from rest fall about 0.15.
    Body(ball).SetVelocity({0, 0});
    Frames(10);
    EXPECT_LT(At(ball).y, y - 0.1f) << "dynamic again: falls";
}

TEST_F(PhysicsTest, StaticBodyIsAnObstacleForDynamicOnes) {
    GameObject* shelf = Ball("Shelf", {0, 0}, 1.0f);
    Body(shelf).SetBodyType(RigidbodyType2D::Static);
    GameObject* ball = Ball("Ball", {0, 5});
    Seconds(3);
    EXPECT_NEAR(At(shelf).y, 0.0f, 1e-6f);
    // The shelf's radius of 1 plus the ball's 0.5. The ball comes down exactly above the centre
    // and so stays balanced on top.
    EXPECT_NEAR(At(ball).y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, GravityScaleAndSettings) {
    // The three balls stand 5 apart, so none touches another, and they differ in gravity scale
    // alone.
    GameObject* floating = Ball("Floating", {0, 0});
    Body(floating).SetGravityScale(0);
    GameObject* light = Ball("Light", {5, 0});
    Body(light).SetGravityScale(0.5f);
    GameObject* normal = Ball("Normal", {10, 0});

    Seconds(1);
    EXPECT_EQ(At(floating).y, 0.0f);
    // From rest, one second of falling gives a speed equal to gravity times the scale: 9.81 for
    // the normal ball and about 4.9 for the light one.
    EXPECT_NEAR(Body(normal).velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(Body(light).velocity().y, -9.81f * 0.5f, 0.01f);

    Physics2D::settings().gravity = {3, 0};
    // Starts from zero again, so the speed after the next second shows the new gravity and nothing
    // of the old one.
    Body(normal).SetVelocity({0, 0});
    Seconds(1);
    EXPECT_NEAR(Body(normal).velocity().x, 3.0f, 0.01f);
    EXPECT_NEAR(Body(normal).velocity().y, 0.0f, 1e-5f);
}

struct ForceCase {
    const char* name;
    float mass;
    ForceMode2D mode;
    Vector2 force;
    // Expected from rest, without gravity, after a single step of 1/60 s.
    Vector2 velocityAfterOneStep;
};

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, VelocityFollowsMassAndMode) {
    const ForceCase& p = GetParam();
    Physics2D::settings().gravity = {0, 0};
    GameObject* ball = Ball("Ball", {0, 0});
    Body(ball).SetMass(p.mass);
    Body(ball).AddForce(p.force, p.mode);
    Frames(1);
    EXPECT_NEAR(Body(ball).velocity().x, p.velocityAfterOneStep.x, 1e-4f);
    EXPECT_NEAR(Body(ball).velocity().y, p.velocityAfterOneStep.y, 1e-4f);
}

// An impulse changes velocity by impulse / mass: (3, -2) / 4 = (0.75, -0.5). A force acts for the
// length of the step: 120 / 60 / 2 = 1. A mass of 0 is raised to kMinMass, so an impulse of that
// size gives exactly 1 and no division by zero.
INSTANTIATE_TEST_SUITE_P(
    Physics, Forces,
    ::testing::Values(ForceCase{"impulse_unit_mass", 1, ForceMode2D::Impulse, {3, 0}, {3, 0}},
                      ForceCase{"impulse_heavy", 4, ForceMode2D::Impulse, {3, -2}, {0.75f, -0.5f}},
                      ForceCase{"force_over_one_step", 2, ForceMode2D::Force, {120, 0}, {1, 0}},
                      ForceCase{"tiny_mass_is_clamped_not_infinite",
                                0,
                                ForceMode2D::Impulse,
                                {Rigidbody2D::kMinMass, 0},
                                {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForcesOnStaticBodiesDoNothing) {
    GameObject* ball = Ball("Ball", {0, 0});
    Body(ball).SetBodyType(RigidbodyType2D::Static);
    Body(ball).AddForce({100, 0}, ForceMode2D::Impulse);
    // Neither an impulse nor a set velocity may move a static body, and the position is compared
    // exactly.
    Body(ball).SetVelocity({5, 5});
    Frames(5);
    EXPECT_EQ(At(ball).x, 0.0f);
    EXPECT_EQ(At(ball).y, 0.0f);
}

TEST_F(PhysicsTest, NonFiniteInputIsRefusedWithALogLine) {
    Physics2D::settings().gravity = {0, 0};
    GameObject* ball = Ball("Ball", {0, 0});
    Body(ball).SetVelocity({1, 0});
    // Each of the three bad values must leave the earlier state as it was: velocity (1, 0) and the
    // default mass of 1. After 60 frames, one second, the ball is therefore at x = 1.
    Body(ball).AddForce({NAN, 0}, ForceMode2D::Impulse);
    Body(ball).SetVelocity({INFINITY, 0});
    Body(ball).SetMass(NAN);
    Frames(60);
    EXPECT_NEAR(At(ball).x, 1.0f, 1e-3f);
    EXPECT_EQ(Body(ball).mass(), 1.0f);
    EXPECT_TRUE(log->Contains("non-finite force", LogLevel::Warning));
    EXPECT_TRUE(log->Contains("non-finite velocity", LogLevel::Warning));
}

TEST_F(PhysicsTest, BrokenTransformDoesNotPoisonTheWorld) {
    Floor(0);
    GameObject* broken = Ball("Broken", {0, 3});
    GameObject* other = Ball("Other", {0.3f, 5});
    // Two frames first, so both bodies are already in the world when one of the transforms breaks.
    Frames(2);
    broken->transform().SetPosition({NAN, NAN, 0});
    Seconds(3);
    // A NaN handed to the solver could spread to other bodies through contacts; the neighbour must
    // still land as usual.
    EXPECT_TRUE(std::isfinite(At(other).y));
    EXPECT_NEAR(At(other).y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, BrokenRotationOrGravitySettingDoesNotPoisonTheWorld) {
    Floor(0);
    GameObject* ball = Ball("Ball", {0, 3});
    ball->transform().SetLocalRotation(Quaternion(NAN, 0, 0, NAN));
    Frames(30);
    // The ball is still in the air: in half a second it falls about 1.25 of the 2.5 to the floor.
    // It needs working gravity for the rest of the way.
    Physics2D::settings().gravity = {NAN, -9.81f};
    Seconds(3);
    EXPECT_TRUE(std::isfinite(Body(ball).rotation()));
    EXPECT_NEAR(At(ball).y, 0.5f, 0.03f) << "falls as before, the broken gravity left out";
}

TEST_F(PhysicsTest, UnsimulatedBodyHoldsStillAndIsNotFound) {
    Floor(0);
    GameObject* ball = Ball("Ball", {0, 3});
    Body(ball).SetSimulated(false);
    Seconds(1);
    EXPECT_EQ(At(ball).y, 3.0f);
    // The Transform is still at this point, but an unsimulated body takes its shape out of the
    // queries.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);

    Body(ball).SetSimulated(true);
    Seconds(3);
    EXPECT_NEAR(At(ball).y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ShapesChangedOnAnUnsimulatedBodyWaitForIt) {
    Floor(0);
    auto* go = GameObject::Create("Late");
    go->transform().SetPosition({0, 3, 0});
    // Switched off before the collider is added, so the shape is made and resized while the body
    // is out of the world.
    go->AddComponent<Rigidbody2D>()->SetSimulated(false);
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    Frames(10);
    EXPECT_EQ(At(go).y, 3.0f);
    EXPECT_FALSE(circle->OverlapPoint({0, 3})) << "not in the world while unsimulated";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);

    Body(go).SetSimulated(true);
    Seconds(3);
    // Rests at 1, the radius set in the meantime, and not at the height of a default circle.
    EXPECT_NEAR(At(go).y, 1.0f, 0.03f) << "the shape made meanwhile collides";
    EXPECT_TRUE(circle->OverlapPoint(At(go)));
}

TEST_F(PhysicsTest, ObjectsMadeBeforeInstallJoinTheWorld) {
    // Starts the engine over without installing physics, so the objects below are made while there
    // is no world to put them in.
    Engine::Shutdown();
    EngineOptions o;
    o.headless = true;
    o.seed = 1;
    Engine::Init(o);
    ASSERT_FALSE(Physics2D::installed());
    Floor(0);
    GameObject* ball = Ball("Ball", {0, 3});
    Body(ball).SetVelocity({0, 2});  // remembered until the body exists
    Frames(30);
    EXPECT_EQ(At(ball).y, 3.0f) << "nothing simulates before install";

    Physics2D::Install();
    Frames(1);
    // The first step rises by about 2 / 60 = 0.03. Had the velocity been lost, the ball would be
    // falling already.
    EXPECT_GT(At(ball).y, 3.0f) << "the velocity given earlier applies";
    Seconds(4);
    EXPECT_NEAR(At(ball).y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ShutdownGivesTheNextEngineAFreshWorld) {
    // Leaves both kinds of state behind, a changed setting and a body with its shape.
    Physics2D::settings().gravity = {0, 5};
    Ball("Ball", {0, 0});
    Frames(3);
    Engine::Shutdown();
    EXPECT_FALSE(Physics2D::installed());
    EngineOptions o;
    o.headless = true;
    Engine::Init(o);
    Physics2D::Install();
    EXPECT_EQ(Physics2D::settings().gravity, (Vector2{0, -9.81f}));
    // The circle covers the old ball's place by a wide margin, so an empty result shows that no
    // shape was carried over.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 100).empty());
}

}  // namespace
