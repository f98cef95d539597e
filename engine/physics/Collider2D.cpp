/*
 * Holds the settings shared by the collider kinds and passes their changes on to PhysicsWorld.
 * Enabling registers the collider, disabling unregisters it and destruction releases it, while
 * setters request an update through ShapeChanged.
 */
#include "physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/PhysicsWorld.h"

namespace engine {

namespace {
// Incremented before use, so the first collider gets 1; queries sort and break ties by this
// number.
uint64_t nextOrder = 0;
}  // namespace

Collider2D::Collider2D() : order_(++nextOrder) {}

Collider2D::~Collider2D() { PhysicsWorld::instance().Release(*this); }

void Collider2D::OnEnable() { PhysicsWorld::instance().Register(*this); }
void Collider2D::OnDisable() { PhysicsWorld::instance().Unregister(*this); }

void Collider2D::ShapeChanged() { PhysicsWorld::instance().Request(*this); }

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::Warning("Collider2D on " + gameObject().name() + ": ignored a non-finite offset");
        return;
    }
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    material_ = material ? material->values() : nullptr;
    ShapeChanged();
}

float Collider2D::friction() const {
    return material_ ? material_->friction : PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
    return material_ ? material_->bounciness : PhysicsMaterial2D::kDefaultBounciness;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // In Box2D a disabled body keeps its fixtures, and TestPoint would still answer for them, so
    // the body's state is checked first.
    for (const b2Fixture* f : fixtures_)
        if (f->GetBody()->IsEnabled() && f->TestPoint({point.x, point.y})) return true;
    return false;
}

}  // namespace engine
