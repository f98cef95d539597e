/*
 * Holds the settings and requested motion of one body and passes them to Box2D. Setting changes
 * are stored first and then announced to PhysicsWorld with Request. Motion goes straight to the
 * b2Body when there is one and it is not dirty; otherwise it collects in the pending fields, and
 * the velocity getters choose their source by the same test. Non-finite input is logged and
 * dropped before it can reach either place.
 */
#include "physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// Gives the rotation about z, in degrees from -180 to 180. For w = z = 0.7071 and x = y = 0 it is
// atan2(1, 0), which is 90.
float PlaneAngleDegrees(const Quaternion& q) {
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() { PhysicsWorld::instance().Release(*this); }

void Rigidbody2D::OnEnable() { PhysicsWorld::instance().Register(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::instance().Unregister(*this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    PhysicsWorld::instance().Request(*this);
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass)) {
        Log::Warning("Rigidbody2D on " + gameObject().name() + ": ignored a non-finite mass");
        return;
    }
    // Clamping comes before the comparison, so setting 0 twice compares kMinMass with itself and
    // makes one request, not two.
    mass = std::max(mass, kMinMass);
    if (mass_ == mass) return;
    mass_ = mass;
    PhysicsWorld::instance().Request(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Warning("Rigidbody2D on " + gameObject().name() + ": ignored a non-finite gravity scale");
        return;
    }
    if (gravityScale_ == scale) return;
    gravityScale_ = scale;
    PhysicsWorld::instance().Request(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    PhysicsWorld::instance().Request(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (body_ && !dirty_) return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
    return pendingVelocity_.value_or(Vector2{});
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity)) {
        Log::Warning("Rigidbody2D on " + gameObject().name() + ": ignored a non-finite velocity");
        return;
    }
    if (body_ && !dirty_) {
        body_->SetLinearVelocity({velocity.x, velocity.y});
        return;
    }
    pendingVelocity_ = velocity;
    pendingImpulse_ = {};  // a velocity set afterwards overrides earlier impulses
}

float Rigidbody2D::angularVelocity() const {
    if (body_ && !dirty_) return body_->GetAngularVelocity() * Mathf::Rad2Deg;
    return pendingAngularVelocity_.value_or(0.0f);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Warning("Rigidbody2D on " + gameObject().name() + ": ignored a non-finite angular velocity");
        return;
    }
    // Box2D takes radians per second. The pending value stays in degrees, because
    // angularVelocity() returns it without converting.
    if (body_ && !dirty_)
        body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    else
        pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Finite(force)) {
        Log::Warning("Rigidbody2D on " + gameObject().name() + ": ignored a non-finite force");
        return;
    }
    if (body_ && !dirty_) {
        // The last argument wakes a sleeping body; without it Box2D would ignore the push.
        if (mode == ForceMode2D::Impulse)
            body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        else
            body_->ApplyForceToCenter({force.x, force.y}, true);
        return;
    }
    // Waiting pushes add up by kind: impulses (1, 0) and (2, 0) wait as (3, 0). velocity() does
    // not include them until then.
    if (mode == ForceMode2D::Impulse)
        pendingImpulse_ += force;
    else
        pendingForce_ += force;
}

Vector2 Rigidbody2D::position() const {
    // Unlike velocity(), this does not test dirty_: the body's pose is still the answer while a
    // setting waits.
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    return transform().position();
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return PlaneAngleDegrees(transform().rotation());
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

}  // namespace engine
