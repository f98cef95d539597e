// The same inputs give the same transforms, bit for bit, run after run.
#include <gtest/gtest.h>

#include <cstring>

#include <array>
#include "physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// A container of three walls and 40 balls of mixed radii dropped in a staggered grid.
uint64_t SettleAndHash(int frames) {
    for (auto [x, y, w, h] : {std::array<float, 4>{0, -0.5f, 10, 1}, {-5.5f, 5, 1, 12}, {5.5f, 5, 1, 12}}) {
        auto* wall = GameObject::Create("Wall");
        wall->transform().SetPosition({x, y, 0});
        wall->AddComponent<BoxCollider2D>()->SetSize({w, h});
    }
    std::vector<GameObject*> balls;
    for (int i = 0; i < 40; ++i) {
        auto* go = GameObject::Create("Ball" + std::to_string(i));
        go->transform().SetPosition(
            {-4.0f + float(i % 8) + (i / 8 % 2) * 0.4f, 2.0f + float(i / 8) * 1.3f, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f + 0.05f * float(i % 5));
        balls.push_back(go);
    }
    for (int i = 0; i < frames; ++i) Engine::Step(1.0f / 60.0f);
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw bits of every pose
    for (GameObject* b : balls) {
        const Vector3 p = b->transform().position();
        const float z = b->transform().eulerAngles().z;
        for (float v : {p.x, p.y, z}) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        }
    }
    return hash;
}

TEST_F(PhysicsTest, SameInputsGiveTheSameTransforms) {
    const uint64_t first = SettleAndHash(300);
    Engine::Shutdown();
    EngineOptions o;
    o.headless = true;
    o.seed = 1234;
    Engine::Init(o);
    Physics2D::Install();
    const uint64_t second = SettleAndHash(300);
    EXPECT_EQ(first, second);

    // And the hash does see a difference: one step less while the balls still move.
    Engine::Shutdown();
    Engine::Init(o);
    Physics2D::Install();
    const uint64_t moving = SettleAndHash(60);
    Engine::Shutdown();
    Engine::Init(o);
    Physics2D::Install();
    EXPECT_NE(SettleAndHash(59), moving);
}

}  // namespace
