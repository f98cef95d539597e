/*
 * Turns a press and release of mouse button 0 into OnMouseUpAsButton calls. Animate keeps a handle
 * to the collider found at the press, looks again at the release, and calls the object's
 * components only if both lookups agree.
 */
#include "physics/ColliderPointer.h"

#include <vector>

#include "core/GameObject.h"
#include "input/Input.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "render/Camera.h"

namespace engine {

ColliderPointer& ColliderPointer::instance() {
    static ColliderPointer pointer;
    return pointer;
}

Collider2D* ColliderPointer::ColliderAt(Vector3 screen) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : Physics2D::OverlapPointAll({world.x, world.y})) {
        const float z = c->transform().position().z;
        // Strict less-than keeps the earlier entry on equal z, and the list comes in creation
        // order.
        if (!best || z < bestZ) best = c, bestZ = z;
    }
    return best;
}

void ColliderPointer::Animate() {
    if (Input::GetMouseButtonDown(0)) pressed_ = ColliderAt(Input::mousePosition());
    if (!Input::GetMouseButtonUp(0)) return;
    Collider2D* pressed = pressed_.Get();
    pressed_.Reset();
    if (!pressed || ColliderAt(Input::mousePosition()) != pressed) return;
    // Handles are collected first because a receiver may add or destroy components while the calls
    // run.
    std::vector<Handle<Component>> receivers;
    for (const auto& comp : pressed->gameObject().components()) receivers.emplace_back(comp.get());
    for (const auto& h : receivers)
        if (Component* c = h.Get(); c && c->isActiveAndEnabled())
            Lifecycle::Guard(c, "OnMouseUpAsButton", [c] { c->OnMouseUpAsButton(); });
}

}  // namespace engine
