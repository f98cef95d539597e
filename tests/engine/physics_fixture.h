#pragma once
// Shared set-up of the physics tests: a fresh engine with physics installed, and small scene builders.
#include <functional>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Collision2D.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "support/Fixture.h"

namespace physics_test {

class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics2D::Install();
    }

    // A static box whose top face lies at `top`.
    static engine::GameObject* Floor(float top = 0.0f, float width = 20.0f, std::string name = "Floor") {
        auto* go = engine::GameObject::Create(std::move(name));
        go->transform().SetPosition({0, top - 0.5f, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({width, 1.0f});
        return go;
    }

    // A dynamic circle body.
    static engine::GameObject* Ball(std::string name, engine::Vector2 at, float radius = 0.5f,
                                    engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(std::move(name), parent);
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return go;
    }

    static engine::Rigidbody2D& Body(engine::GameObject* go) {
        return *go->GetComponent<engine::Rigidbody2D>();
    }
    static engine::Vector2 At(engine::GameObject* go) { return go->transform().position(); }
};

// Records every physics message its object gets, as "<message> <other object>" lines. For collisions
// the other object is the one the message names (`collision.gameObject`); for triggers, the other
// collider's object.
class MessageLog : public engine::Component {
public:
    std::vector<std::string> lines;
    std::vector<engine::Collision2D> collisions;  // copies of every collision message
    std::function<void(const engine::Collision2D&)> onEnter;
    std::function<void(engine::Collider2D&)> onTrigger;

    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        lines.push_back("enter " + c.gameObject->name());
        collisions.push_back(c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        lines.push_back("exit " + c.gameObject->name());
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        lines.push_back("trigger-enter " + other.gameObject().name());
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        lines.push_back("trigger-exit " + other.gameObject().name());
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

}  // namespace physics_test
