#pragma once
// Internal to the physics layer (game code uses Physics2D, Rigidbody2D and the colliders): the Box2D
// world, the registry of enabled bodies and colliders, their sync with Transforms around each step, the
// changes held back while contact messages are delivered, and the buffered contacts.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/Math.h"
#include "core/Object.h"
#include "physics/ContactBuffer.h"
#include "physics/Physics2D.h"
#include "physics/Shape2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

class PhysicsWorld final : public Subsystem {
public:
    // Lives for the whole run (never destroyed, so late component destructors can still reach it).
    static PhysicsWorld& instance();

    void Install();
    bool installed() const { return world_ != nullptr; }
    b2World* world() { return world_.get(); }
    Physics2DSettings& settings() { return settings_; }

    // One physics step: Transforms → bodies, Box2D step, bodies → Transforms, messages, held-back changes.
    void FixedStep(float dt) override;
    // Drops the world and everything in it; components stay registered and come back on Install.
    void Shutdown() override;

    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    // Brings the world in line with the component's settings: now, or after the messages being delivered.
    void Request(Rigidbody2D& body);
    void Request(Collider2D& collider);
    bool deferring() const { return deferring_; }
    // Called from destructors: takes what the component holds out of the world without looking at the
    // hierarchy (which may be half torn down).
    void Release(Rigidbody2D& body);
    void Release(Collider2D& collider);

    // The collider a fixture belongs to; null once it is gone.
    static Collider2D* ColliderOf(const b2Fixture& fixture);
    static uintptr_t Pack(const Object& object);
    static Object* Unpack(uintptr_t packed);

private:
    PhysicsWorld() : Subsystem(FrameStep::Physics) {}
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);
    void ReconcileBody(Rigidbody2D& body);
    void ReconcileCollider(Collider2D& collider);
    void DestroyBody(Rigidbody2D& body);
    void Detach(Collider2D& collider);
    void Attach(Collider2D& collider, Rigidbody2D* body);
    void BuildFixtures(Collider2D& collider, const Affine2& map);
    void UpdateSurface(Collider2D& collider);
    // Box2D's filter of a collider on `layer`, from the layer matrix.
    b2Filter FilterOf(int layer) const;
    // Gives the collider's fixtures `filter` where they have another one.
    void ApplyFilter(Collider2D& collider, const b2Filter& filter);
    void WakeAround(b2Fixture& fixture);
    void MoveStaticBody(Collider2D& collider, b2Vec2 position, float angle);
    void ApplyMass(Rigidbody2D& body);
    void ApplyPendingMotion(Rigidbody2D& body);
    Rigidbody2D* NearestBody(Collider2D& collider) const;
    Affine2 ShapeMap(Collider2D& collider) const;
    static uint64_t ShapeStamp(const Collider2D& collider);
    b2Body* CreateStaticBody(Collider2D& collider);
    void SyncIn();
    void SyncFilters();
    void SyncBodyIn(Rigidbody2D& body);
    void SyncColliderIn(Collider2D& collider);
    void SyncOut();
    void FlushPending();

    std::unique_ptr<b2World> world_;
    Physics2DSettings settings_;
    LayerCollisionMatrix appliedCollisions_;  // the matrix the fixtures' filters follow
    ContactBuffer contacts_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Handle<Rigidbody2D>> pendingBodies_;
    std::vector<Handle<Collider2D>> pendingColliders_;
    std::vector<b2Fixture*> deadFixtures_;  // held back while messages are delivered
    std::vector<b2Body*> deadBodies_;
    std::vector<ShapePiece> pieces_;
    // What SyncIn last saw of the Transforms', layers' and materials' change counters.
    static constexpr uint64_t kNeverSeen = ~uint64_t{0};
    uint64_t seenHierarchy_ = 0;
    uint64_t seenTransforms_ = kNeverSeen;
    uint64_t seenLayers_ = kNeverSeen;
    uint64_t seenMaterials_ = kNeverSeen;
    bool deferring_ = false;
};

}  // namespace engine
