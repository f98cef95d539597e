// Shared surface materials: a change reaches every collider that uses it, also mid-contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "physics/PhysicsMaterial2D.h"
#include "physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// These tests change a PhysicsMaterial2D while colliders use it and watch the bodies' motion and
// the values the colliders report. Colliders refer to a material through a plain pointer and do
// not own it, so one change reaches all its users, and a material may be destroyed before them.
GameObject* Crate(std::string name, float x, PhysicsMaterial2D* material) {
    auto* go = GameObject::Create(std::move(name));
    go->transform().SetPosition({x, 0.5f, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->SetSharedMaterial(material);
    return go;
}

TEST_F(PhysicsTest, FrictionChangeAppliesToEveryColliderUsingTheMaterial) {
    PhysicsMaterial2D ice(0.0f, 0.0f);
    Floor(0, 100)->GetComponent<Collider2D>()->SetSharedMaterial(&ice);
    GameObject* a = Crate("A", -20, &ice);
    GameObject* b = Crate("B", 0, &ice);
    Seconds(0.5f);  // settle onto the floor
    Body(a).SetVelocity({4, 0});
    Body(b).SetVelocity({4, 0});
    Seconds(0.5f);
    ASSERT_NEAR(Body(a).velocity().x, 4.0f, 0.05f) << "ice: no friction";
    ASSERT_NEAR(Body(b).velocity().x, 4.0f, 0.05f);

    // Box2D keeps a mixed friction value in each contact, so the change has to reach contacts that
    // already exist. At a gravity of 9.81, full friction takes off about 2.9 of the speed 4 in 0.3
    // seconds.
    ice.SetFriction(1.0f);  // the crates are touching the floor right now
    Seconds(0.3f);
    EXPECT_LT(Body(a).velocity().x, 2.0f);
    EXPECT_LT(Body(b).velocity().x, 2.0f);
    EXPECT_EQ(a->GetComponent<Collider2D>()->friction(), 1.0f);
}

TEST_F(PhysicsTest, BouncinessChangeMakesBallsBounce) {
    PhysicsMaterial2D rubber(0.4f, 0.0f);
    Floor(0);
    GameObject* ball = Ball("Ball", {0, 3});
    ball->GetComponent<Collider2D>()->SetSharedMaterial(&rubber);

    auto highestAfterLanding = [&] {
        float lowest = 10, highest = -10;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            lowest = std::min(lowest, At(ball).y);
            // Heights count only once the centre has come below 0.6, near its resting height of
            // 0.5; otherwise the starting height of 3 would be the result.
            if (lowest < 0.6f) highest = std::max(highest, At(ball).y);
        }
        return highest;
    };
    EXPECT_LT(highestAfterLanding(), 0.6f);

    rubber.SetBounciness(0.8f);
    ball->transform().SetPosition({0, 3, 0});
    Body(ball).SetVelocity({0, 0});
    // A fall of 2.5 with bounciness 0.8 returns about 0.64 * 2.5 = 1.6, lifting the centre to
    // roughly 2.1.
    EXPECT_GT(highestAfterLanding(), 1.5f);
}

TEST_F(PhysicsTest, ColliderOutlivingItsMaterialKeepsItsLastValues) {
    auto material = std::make_unique<PhysicsMaterial2D>(0.9f, 0.3f);
    GameObject* ball = Ball("Ball", {0, 3});
    auto* collider = ball->GetComponent<Collider2D>();
    collider->SetSharedMaterial(material.get());
    EXPECT_EQ(collider->sharedMaterial(), material.get());
    // The collider must drop its pointer here but keep the numbers, and the frames below run with
    // them.
    material.reset();
    EXPECT_EQ(collider->sharedMaterial(), nullptr);
    EXPECT_EQ(collider->friction(), 0.9f);
    EXPECT_EQ(collider->bounciness(), 0.3f);
    Floor(0);
    Frames(60);
    collider->SetSharedMaterial(nullptr);
    EXPECT_EQ(collider->friction(), PhysicsMaterial2D::kDefaultFriction);
}

TEST(PhysicsMaterial, NonsenseValuesAreClampedToZero) {
    PhysicsMaterial2D m(-1.0f, NAN);
    EXPECT_EQ(m.friction(), 0.0f);
    EXPECT_EQ(m.bounciness(), 0.0f);
    m.SetBounciness(INFINITY);
    EXPECT_EQ(m.bounciness(), 0.0f);
}

}  // namespace
