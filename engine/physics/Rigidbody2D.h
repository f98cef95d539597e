#pragma once
// A 2D physics body for the object it is on; the colliders on this object and on its children (down to
// the next Rigidbody2D) are its shapes. After each physics step the body's pose is written to the
// Transform (x, y and the z angle in degrees); a Transform moved by code moves the body before the next
// step. Main thread only.
//
// Inside collision and trigger messages the world is not changed: type, simulation and mass changes, and
// forces or velocities given to a body whose change is still waiting, take effect right after the last
// message of the step. Reading back a setting returns the new value at once.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    // Kilograms, at least kMinMass; inertia follows from the shapes.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // A body that is not simulated takes no part in collisions, triggers or queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Force: applied over the next step. Impulse: changes the velocity at once. Dynamic bodies only.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // The body's world pose as the last step (or the last Transform sync) left it.
    Vector2 position() const;
    float rotation() const;  // degrees
    // False once the body has come to rest and is skipped by the solver.
    bool IsAwake() const;

    static constexpr float kMinMass = 0.0001f;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool simulated_ = true;

    // Motion asked for while the body is not in line with these settings yet.
    std::optional<Vector2> pendingVelocity_;
    std::optional<float> pendingAngularVelocity_;
    Vector2 pendingImpulse_;
    Vector2 pendingForce_;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> attached_;  // colliders whose fixtures are on body_
    Vector3 syncedPosition_;             // the Transform's world pose when body and Transform last agreed
    Quaternion syncedRotation_;
    uint64_t syncedStamp_ = 0;  // the Transform's worldPlacementStamp then: unchanged, nothing to compare
    Vector2 writtenPosition_;   // the body pose last written to the Transform
    float writtenAngle_ = 0;
    bool registered_ = false;  // enabled on an active object
    bool dirty_ = false;       // waiting for the world to follow the settings
    int registryIndex_ = -1;
};

}  // namespace engine
