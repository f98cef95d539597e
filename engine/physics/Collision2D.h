#pragma once
// What a collision message tells its receiver. Always seen from the receiving side: `otherCollider` is
// the receiver's own collider, `collider` the one it met. Built by the physics layer for the duration of
// one call: keep nothing from it beyond the call (take handles of what you need).
#include <vector>

#include "core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;         // world position
    Vector2 normal;        // unit, pointing from the other collider towards the receiver's
    float separation = 0;  // negative while overlapping
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body; null for a static collider
    GameObject* gameObject = nullptr;       // the other body's object, else the other collider's
    Transform* transform = nullptr;         // that object's transform
    std::vector<ContactPoint2D> contacts;   // empty when the colliders part
    int contactCount = 0;
    Vector2 relativeVelocity;  // the other body's velocity minus the receiver's
};

}  // namespace engine
