#pragma once
// Base of the 2D collider kinds. A collider belongs to the nearest enabled Rigidbody2D on its object or
// above it; with none it is a static shape placed by its own Transform. The Transform's scale applies to
// the shape. Disabling the component or deactivating the object takes the shape out of the world;
// enabling brings it back. Main thread only.
//
// Collision and trigger messages go to the enabled components of the collider's object, and of its body's
// object when that is another one. Changes made inside those messages reach the world right after the
// last message of the step, so queries made meanwhile see the world as the step left it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "physics/PhysicsMaterial2D.h"
#include "physics/Shape2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger detects overlaps (OnTriggerEnter2D / Exit2D) and does not push.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shift of the shape in the object's own space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // Not owned; null for the default surface. See PhysicsMaterial2D for lifetime.
    PhysicsMaterial2D* sharedMaterial() const { return material_ ? material_->owner : nullptr; }
    void SetSharedMaterial(PhysicsMaterial2D* material);
    float friction() const;
    float bounciness() const;

    // The body this collider is a shape of; null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attachedBody_; }
    // True when the shape, where the world has it now, contains the world point.
    bool OverlapPoint(Vector2 point) const;
    // Creation order (rises with each collider made): the order in which queries report colliders.
    uint64_t creationOrder() const { return order_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D();
    // Subclasses call this when a setting that shapes them changes.
    void ShapeChanged();
    // Appends the collider's convex pieces, given the map from its own space into its body's frame.
    virtual void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const = 0;

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector2 offset_;
    std::shared_ptr<PhysicsMaterial2D::Values> material_;
    uint64_t order_;

    Rigidbody2D* attachedBody_ = nullptr;  // null: the shape sits on ownBody_
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    Affine2 syncedShape_;            // the map the fixtures were built with
    uint64_t syncedShapeStamp_ = 0;  // PhysicsWorld::ShapeStamp when that map was last compared
    uint32_t syncedMaterialVersion_ = 0;
    int syncedLayer_ = 0;     // the object's layer the fixtures' filter was made for
    Vector3 syncedPosition_;  // own body: the Transform's world pose when they last agreed
    Quaternion syncedRotation_;
    uint64_t syncedStamp_ = 0;  // own body: the Transform's worldPlacementStamp then
    bool registered_ = false;
    bool dirty_ = false;
    int registryIndex_ = -1;
};

}  // namespace engine
