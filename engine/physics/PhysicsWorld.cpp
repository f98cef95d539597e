#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsMaterial2D.h"
#include "physics/Rigidbody2D.h"

namespace engine {

static_assert(sizeof(uintptr_t) >= 8, "fixture user data holds a packed handle");

namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// The z angle (radians) of a rotation seen in the plane; 0 for a broken (non-finite) rotation.
float PlaneAngle(const Quaternion& q) {
    const float a = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    return std::isfinite(a) ? a : 0.0f;
}

// A rotation about z alone, from the cosine and sine of the angle that Box2D keeps, without trigonometry:
// the half angle through whichever of cos = 2 cos²(a/2) - 1 = 1 - 2 sin²(a/2) keeps its precision.
Quaternion ZRotation(const b2Rot& r) {
    if (r.c >= 0) {
        const float w = std::sqrt(0.5f * (1 + r.c));
        return {0, 0, r.s / (2 * w), w};
    }
    const float z = std::copysign(std::sqrt(0.5f * (1 - r.c)), r.s);
    return {0, 0, z, r.s / (2 * z)};
}

// Transform round trips (through parents) change the last bits; a pose within this is the same pose.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); }
bool Near(Vector3 a, Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
bool Near(const Quaternion& a, const Quaternion& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z) && Near(a.w, b.w);
}

bool Finite(Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Whether `t`'s world pose moved since the last sync, which left `stamp`, `position` and `rotation`;
// Transforms nobody touched since then (the stamps tell) are skipped without reading their pose. When it
// moved, the three hold the new pose.
bool PoseMoved(const Transform& t, uint64_t& stamp, Vector3& position, Quaternion& rotation) {
    const uint64_t now = t.worldPlacementStamp();
    if (now == stamp) return false;
    stamp = now;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (Near(p, position) && Near(q, rotation)) return false;
    position = p;
    rotation = q;
    return true;
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Bodies that change pose or shape must not stay asleep under the new placement.
void Wake(b2Body& body) {
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
}

}  // namespace

PhysicsWorld& PhysicsWorld::instance() {
    static PhysicsWorld* world = new PhysicsWorld();  // leaked on purpose: see the header
    return *world;
}

uintptr_t PhysicsWorld::Pack(const Object& o) {
    return (static_cast<uintptr_t>(o.GetInstanceID()) << 32) | o.generation();
}

Object* PhysicsWorld::Unpack(uintptr_t packed) {
    return ObjectRegistry::Resolve(static_cast<uint32_t>(packed >> 32),
                                   static_cast<uint32_t>(packed & 0xffffffffu));
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture& fixture) {
    return static_cast<Collider2D*>(Unpack(const_cast<b2Fixture&>(fixture).GetUserData().pointer));
}

// ---- lifetime

void PhysicsWorld::Install() {
    if (!world_) {
        world_ = std::make_unique<b2World>(ToB2(settings_.gravity));
        world_->SetContactListener(&contacts_);
        seenHierarchy_ = Transform::hierarchyVersion();
        for (size_t i = 0; i < bodies_.size(); ++i) ReconcileBody(*bodies_[i]);
        for (size_t i = 0; i < colliders_.size(); ++i) ReconcileCollider(*colliders_[i]);
    }
    Engine::AddSubsystem(this);
}

void PhysicsWorld::Shutdown() {
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->attached_.clear();
        rb->dirty_ = false;
    }
    for (Collider2D* c : colliders_) {
        c->ownBody_ = nullptr;
        c->attachedBody_ = nullptr;
        c->fixtures_.clear();
        c->dirty_ = false;
    }
    pendingBodies_.clear();
    pendingColliders_.clear();
    deadFixtures_.clear();
    deadBodies_.clear();
    contacts_.Clear();
    world_.reset();
    settings_ = Physics2DSettings{};
    appliedCollisions_ = settings_.layerCollisions;
    seenTransforms_ = kNeverSeen;
    seenLayers_ = seenMaterials_ = kNeverSeen;
    deferring_ = false;
}

// ---- registry

template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item) {
    const int i = item.registryIndex_;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != &item) return;
    list[i] = list.back();
    list[i]->registryIndex_ = i;
    list.pop_back();
    item.registryIndex_ = -1;
}

void PhysicsWorld::Register(Rigidbody2D& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    rb.registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    Request(rb);
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    if (!rb.registered_) return;
    rb.registered_ = false;
    SwapRemove(bodies_, rb);
    Request(rb);
}

void PhysicsWorld::Register(Collider2D& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    Request(c);
}

void PhysicsWorld::Unregister(Collider2D& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    SwapRemove(colliders_, c);
    Request(c);
}

void PhysicsWorld::Request(Rigidbody2D& rb) {
    if (!world_) return;
    if (deferring_) {
        if (!rb.dirty_) pendingBodies_.emplace_back(&rb);
        rb.dirty_ = true;
        return;
    }
    ReconcileBody(rb);
}

void PhysicsWorld::Request(Collider2D& c) {
    if (!world_) return;
    if (deferring_) {
        if (!c.dirty_) pendingColliders_.emplace_back(&c);
        c.dirty_ = true;
        return;
    }
    ReconcileCollider(c);
}

void PhysicsWorld::Release(Rigidbody2D& rb) {
    if (rb.registered_) {
        rb.registered_ = false;
        SwapRemove(bodies_, rb);
    }
    if (!rb.body_) return;
    // The colliders' fixtures go with the body; they find their new body at the next safe point.
    for (Collider2D* c : rb.attached_) {
        c->fixtures_.clear();
        c->attachedBody_ = nullptr;
        if (!c->dirty_) pendingColliders_.emplace_back(c);
        c->dirty_ = true;
    }
    rb.attached_.clear();
    if (deferring_)
        deadBodies_.push_back(rb.body_);
    else
        world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
}

void PhysicsWorld::Release(Collider2D& c) {
    if (c.registered_) {
        c.registered_ = false;
        SwapRemove(colliders_, c);
    }
    if (Rigidbody2D* rb = c.attachedBody_) {
        std::erase(rb->attached_, &c);
        for (b2Fixture* f : c.fixtures_) {
            if (deferring_)
                deadFixtures_.push_back(f);
            else
                rb->body_->DestroyFixture(f);
        }
        // Its mass spreads over the remaining shapes at the next safe point.
        if (!rb->dirty_) pendingBodies_.emplace_back(rb);
        rb->dirty_ = true;
    }
    if (c.ownBody_) {
        if (deferring_)
            deadBodies_.push_back(c.ownBody_);
        else
            world_->DestroyBody(c.ownBody_);
    }
    c.fixtures_.clear();
    c.attachedBody_ = nullptr;
    c.ownBody_ = nullptr;
}

// ---- bringing Box2D in line with the components

void PhysicsWorld::ReconcileBody(Rigidbody2D& rb) {
    rb.dirty_ = false;
    if (!rb.registered_) {
        if (rb.body_) DestroyBody(rb);
        return;
    }
    if (!rb.body_) {
        Transform& t = rb.transform();
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        b2BodyDef def;
        def.type = ToB2(rb.bodyType_);
        if (Finite(p)) def.position.Set(p.x, p.y);
        def.angle = PlaneAngle(q);
        def.gravityScale = rb.gravityScale_;
        def.enabled = rb.simulated_;
        def.userData.pointer = Pack(rb);
        rb.body_ = world_->CreateBody(&def);
        rb.syncedPosition_ = p;
        rb.syncedRotation_ = q;
        rb.syncedStamp_ = t.worldPlacementStamp();
        rb.writtenPosition_ = {rb.body_->GetPosition().x, rb.body_->GetPosition().y};
        rb.writtenAngle_ = rb.body_->GetAngle();
        // Colliders below (up to a nearer body) now belong to this one.
        std::vector<Collider2D*> below;
        rb.gameObject().GetComponentsInChildren(below);
        for (Collider2D* c : below)
            if (c->registered_) ReconcileCollider(*c);
    } else {
        b2Body& b = *rb.body_;
        if (b.GetType() != ToB2(rb.bodyType_)) b.SetType(ToB2(rb.bodyType_));
        if (b.GetGravityScale() != rb.gravityScale_) b.SetGravityScale(rb.gravityScale_);
        if (b.IsEnabled() != rb.simulated_) b.SetEnabled(rb.simulated_);
    }
    ApplyMass(rb);
    ApplyPendingMotion(rb);
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    std::vector<Collider2D*> attached = std::move(rb.attached_);
    rb.attached_.clear();
    for (Collider2D* c : attached) {
        c->fixtures_.clear();
        c->attachedBody_ = nullptr;
    }
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    for (Collider2D* c : attached) ReconcileCollider(*c);
}

Rigidbody2D* PhysicsWorld::NearestBody(Collider2D& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->registered_ && rb->body_)
                return rb;
    return nullptr;
}

Affine2 PhysicsWorld::ShapeMap(Collider2D& c) const {
    if (!c.attachedBody_) {
        const Vector3 s = c.transform().lossyScale();
        return Affine2::Scale(s.x, s.y);
    }
    // Local placements from the collider up to (not including) the body's object, then that object's
    // scale: the body frame itself is the body object's position and angle.
    const Transform& bodyTransform = c.attachedBody_->transform();
    const Vector3 s = bodyTransform.lossyScale();
    if (&c.transform() == &bodyTransform) return Affine2::Scale(s.x, s.y);
    Affine2 m;
    for (const Transform* t = &c.transform(); t && t != &bodyTransform; t = t->parent())
        m = Affine2::OfLocal(*t) * m;
    return Affine2::Scale(s.x, s.y) * m;
}

// Rises whenever ShapeMap's answer may change: with the placements from the collider up to its body's
// object, and with the scales from there up.
uint64_t PhysicsWorld::ShapeStamp(const Collider2D& c) {
    if (!c.attachedBody_) return c.transform().worldScaleStamp();
    const Transform& bodyTransform = c.attachedBody_->transform();
    uint64_t stamp = bodyTransform.worldScaleStamp();
    for (const Transform* t = &c.transform(); t && t != &bodyTransform; t = t->parent())
        stamp = std::max(stamp, t->placementStamp());
    return stamp;
}

b2Body* PhysicsWorld::CreateStaticBody(Collider2D& c) {
    Transform& t = c.transform();
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    if (Finite(p)) def.position.Set(p.x, p.y);
    def.angle = PlaneAngle(q);
    c.syncedPosition_ = p;
    c.syncedRotation_ = q;
    c.syncedStamp_ = t.worldPlacementStamp();
    return world_->CreateBody(&def);
}

void PhysicsWorld::Detach(Collider2D& c) {
    if (Rigidbody2D* rb = c.attachedBody_) {
        for (b2Fixture* f : c.fixtures_) rb->body_->DestroyFixture(f);
        std::erase(rb->attached_, &c);
        c.attachedBody_ = nullptr;
        ApplyMass(*rb);
    }
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    c.fixtures_.clear();
}

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* rb) {
    if (rb) {
        c.attachedBody_ = rb;
        rb->attached_.push_back(&c);
    } else {
        c.ownBody_ = CreateStaticBody(c);
    }
}

void PhysicsWorld::ReconcileCollider(Collider2D& c) {
    c.dirty_ = false;
    if (!c.registered_ || !c.enabled() || !c.gameObject().activeInHierarchy()) {
        Detach(c);
        return;
    }
    Rigidbody2D* rb = NearestBody(c);
    if (rb != c.attachedBody_ || (!rb && !c.ownBody_)) {
        Detach(c);
        Attach(c, rb);
    }
    BuildFixtures(c, ShapeMap(c));
    if (rb) ApplyMass(*rb);
}

void PhysicsWorld::BuildFixtures(Collider2D& c, const Affine2& map) {
    b2Body* body = c.attachedBody_ ? c.attachedBody_->body_ : c.ownBody_;
    pieces_.clear();
    c.BuildShapes(map, pieces_);
    c.syncedShape_ = map;
    c.syncedShapeStamp_ = ShapeStamp(c);
    const b2Filter filter = FilterOf(c.gameObject().layer());

    // Same layout: reshape in place, so that touching contacts survive (no spurious exit and enter).
    bool sameLayout = pieces_.size() == c.fixtures_.size();
    for (size_t i = 0; sameLayout && i < pieces_.size(); ++i)
        sameLayout = c.fixtures_[i]->IsSensor() == c.isTrigger_ &&
                     (c.fixtures_[i]->GetType() == b2Shape::e_circle) == pieces_[i].circle;
    if (sameLayout) {
        for (size_t i = 0; i < pieces_.size(); ++i) {
            const ShapePiece& piece = pieces_[i];
            b2Shape* shape = c.fixtures_[i]->GetShape();
            if (piece.circle) {
                auto* circle = static_cast<b2CircleShape*>(shape);
                circle->m_p = ToB2(piece.center);
                circle->m_radius = piece.radius;
            } else {
                b2Vec2 v[ShapePiece::kMaxVertices];
                for (int k = 0; k < piece.count; ++k) v[k] = ToB2(piece.vertices[k]);
                static_cast<b2PolygonShape*>(shape)->Set(v, piece.count);
            }
        }
        // Refreshes the broad-phase boxes of the reshaped fixtures.
        if (!pieces_.empty()) body->SetTransform(body->GetPosition(), body->GetAngle());
    } else {
        for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
        c.fixtures_.clear();
        for (const ShapePiece& piece : pieces_) {
            b2CircleShape circle;
            b2PolygonShape polygon;
            b2FixtureDef def;
            if (piece.circle) {
                circle.m_p = ToB2(piece.center);
                circle.m_radius = piece.radius;
                def.shape = &circle;
            } else {
                b2Vec2 v[ShapePiece::kMaxVertices];
                for (int k = 0; k < piece.count; ++k) v[k] = ToB2(piece.vertices[k]);
                polygon.Set(v, piece.count);
                def.shape = &polygon;
            }
            def.density = 1.0f;
            def.isSensor = c.isTrigger_;
            def.filter = filter;
            def.userData.pointer = Pack(c);
            c.fixtures_.push_back(body->CreateFixture(&def));
        }
    }
    ApplyFilter(c, filter);
    UpdateSurface(c);
    Wake(*body);
    // Resting bodies the new shape reaches would not notice it until something else woke them.
    for (b2Fixture* f : c.fixtures_) WakeAround(*f);
}

b2Filter PhysicsWorld::FilterOf(int layer) const {
    const LayerFilterBits bits = settings_.layerCollisions.FilterOf(layer);
    b2Filter filter;
    filter.categoryBits = bits.category;
    filter.maskBits = bits.mask;
    return filter;
}

void PhysicsWorld::ApplyFilter(Collider2D& c, const b2Filter& filter) {
    c.syncedLayer_ = c.gameObject().layer();
    bool changed = false;
    for (b2Fixture* f : c.fixtures_) {
        const b2Filter& now = f->GetFilterData();
        if (now.categoryBits == filter.categoryBits && now.maskBits == filter.maskBits) continue;
        f->SetFilterData(filter);  // ends the pairs it no longer meets; finds the new ones at the step
        changed = true;
    }
    if (!changed) return;
    // Resting bodies would meet the newly allowed shapes only once something else woke them.
    Wake(*c.fixtures_.front()->GetBody());
    for (b2Fixture* f : c.fixtures_) WakeAround(*f);
}

// Resting bodies do not notice a static shape moving: those it leaves would float, those it reaches would
// stay inside it.
void PhysicsWorld::MoveStaticBody(Collider2D& c, b2Vec2 position, float angle) {
    for (b2ContactEdge* e = c.ownBody_->GetContactList(); e; e = e->next) Wake(*e->other);
    c.ownBody_->SetTransform(position, angle);
    for (b2Fixture* f : c.fixtures_) WakeAround(*f);
}

void PhysicsWorld::WakeAround(b2Fixture& fixture) {
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            Wake(*f->GetBody());
            return true;
        }
    } waker;
    if (!fixture.GetBody()->IsEnabled()) return;  // no broad-phase boxes until it is simulated again
    for (int i = 0; i < fixture.GetShape()->GetChildCount(); ++i)
        world_->QueryAABB(&waker, fixture.GetAABB(i));
}

void PhysicsWorld::UpdateSurface(Collider2D& c) {
    const float friction = c.friction(), restitution = c.bounciness();
    c.syncedMaterialVersion_ = c.material_ ? c.material_->version : 0;
    for (b2Fixture* f : c.fixtures_) {
        if (f->GetFriction() == friction && f->GetRestitution() == restitution) continue;
        f->SetFriction(friction);
        f->SetRestitution(restitution);
        // Contacts mix the two surfaces when they begin; touching ones take the new values now.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* contact = e->contact;
            if (contact->GetFixtureA() != f && contact->GetFixtureB() != f) continue;
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The shapes give the centre and the spread of the mass; the component gives the amount.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const float cc = b2Dot(md.center, md.center);
    float centralInertia = md.I - md.mass * cc;
    centralInertia = md.mass > 0 && centralInertia > 0 ? centralInertia * (rb.mass_ / md.mass) : 0;
    md.mass = rb.mass_;
    md.I = centralInertia + md.mass * cc;
    // The solver takes the inertia back about the centre and insists that it is positive.
    if (!(md.I - md.mass * cc > 0.0f)) md.I = 0;
    b->SetMassData(&md);
}

void PhysicsWorld::ApplyPendingMotion(Rigidbody2D& rb) {
    b2Body& b = *rb.body_;
    if (rb.pendingVelocity_) b.SetLinearVelocity(ToB2(*rb.pendingVelocity_));
    if (rb.pendingAngularVelocity_) b.SetAngularVelocity(*rb.pendingAngularVelocity_ * Mathf::Deg2Rad);
    if (rb.pendingImpulse_ != Vector2{}) b.ApplyLinearImpulseToCenter(ToB2(rb.pendingImpulse_), true);
    if (rb.pendingForce_ != Vector2{}) b.ApplyForceToCenter(ToB2(rb.pendingForce_), true);
    rb.pendingVelocity_.reset();
    rb.pendingAngularVelocity_.reset();
    rb.pendingImpulse_ = {};
    rb.pendingForce_ = {};
}

// ---- the step

void PhysicsWorld::FlushPending() {
    for (b2Fixture* f : deadFixtures_) f->GetBody()->DestroyFixture(f);
    for (b2Body* b : deadBodies_) world_->DestroyBody(b);
    deadFixtures_.clear();
    deadBodies_.clear();
    // Bodies first: colliders look for their body.
    std::vector<Handle<Rigidbody2D>> bodies = std::move(pendingBodies_);
    pendingBodies_.clear();
    for (auto& h : bodies)
        if (Rigidbody2D* rb = h.Get(); rb && rb->dirty_) ReconcileBody(*rb);
    std::vector<Handle<Collider2D>> colliders = std::move(pendingColliders_);
    pendingColliders_.clear();
    for (auto& h : colliders)
        if (Collider2D* c = h.Get(); c && c->dirty_) ReconcileCollider(*c);
}

void PhysicsWorld::SyncIn() {
    FlushPending();
    if (seenHierarchy_ != Transform::hierarchyVersion()) {
        seenHierarchy_ = Transform::hierarchyVersion();
        for (size_t i = 0; i < colliders_.size(); ++i) {
            Collider2D& c = *colliders_[i];
            if (NearestBody(c) != c.attachedBody_) ReconcileCollider(c);
        }
    }
    SyncFilters();
    if (seenMaterials_ != PhysicsMaterial2D::changes()) {
        seenMaterials_ = PhysicsMaterial2D::changes();
        for (Collider2D* c : colliders_)
            if (c->material_ && c->material_->version != c->syncedMaterialVersion_) UpdateSurface(*c);
    }
    // A board at rest moves no Transform between steps: nothing to compare.
    if (seenTransforms_ == Transform::lastChangeStamp()) return;
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_) SyncBodyIn(*rb);
    for (Collider2D* c : colliders_)
        if (c->ownBody_ || c->attachedBody_) SyncColliderIn(*c);  // others are not in the world yet
    seenTransforms_ = Transform::lastChangeStamp();
}

void PhysicsWorld::SyncFilters() {
    if (!(appliedCollisions_ == settings_.layerCollisions)) {
        appliedCollisions_ = settings_.layerCollisions;
        for (Collider2D* c : colliders_) ApplyFilter(*c, FilterOf(c->gameObject().layer()));
    } else if (seenLayers_ != GameObject::layerVersion()) {
        for (Collider2D* c : colliders_)
            if (c->gameObject().layer() != c->syncedLayer_)
                ApplyFilter(*c, FilterOf(c->gameObject().layer()));
    }
    seenLayers_ = GameObject::layerVersion();
}

void PhysicsWorld::SyncBodyIn(Rigidbody2D& rb) {
    if (!PoseMoved(rb.transform(), rb.syncedStamp_, rb.syncedPosition_, rb.syncedRotation_)) return;
    const Vector3 p = rb.syncedPosition_;
    if (!Finite(p)) return;  // a broken Transform must not poison the world
    rb.body_->SetTransform({p.x, p.y}, PlaneAngle(rb.syncedRotation_));
    rb.writtenPosition_ = {p.x, p.y};
    rb.writtenAngle_ = rb.body_->GetAngle();
    Wake(*rb.body_);
}

void PhysicsWorld::SyncColliderIn(Collider2D& c) {
    if (c.ownBody_ && PoseMoved(c.transform(), c.syncedStamp_, c.syncedPosition_, c.syncedRotation_)) {
        const Vector3 p = c.syncedPosition_;
        if (Finite(p)) MoveStaticBody(c, {p.x, p.y}, PlaneAngle(c.syncedRotation_));
    }
    // A shape on its body's own object (or on none) changes with scales alone, and most steps rescale
    // nothing.
    const bool onBodyObject = !c.attachedBody_ || &c.attachedBody_->transform() == &c.transform();
    const uint64_t shapeStamp = onBodyObject && Transform::lastRescaleStamp() <= c.syncedShapeStamp_
                                    ? c.syncedShapeStamp_
                                    : ShapeStamp(c);
    if (shapeStamp != c.syncedShapeStamp_) {
        c.syncedShapeStamp_ = shapeStamp;
        const Affine2 map = ShapeMap(c);
        if (!map.NearlyEquals(c.syncedShape_)) {
            BuildFixtures(c, map);
            if (c.attachedBody_) ApplyMass(*c.attachedBody_);
        }
    }
}

void PhysicsWorld::SyncOut() {
    const bool inSync = seenTransforms_ == Transform::lastChangeStamp();
    for (Rigidbody2D* rb : bodies_) {
        const b2Body* b = rb->body_;
        if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        // Bodies at rest are skipped; comparing poses (not the awake flag) keeps the last move of a body
        // that falls asleep in this step.
        if (rb->writtenPosition_ == Vector2{p.x, p.y} && rb->writtenAngle_ == angle) continue;
        Transform& t = rb->transform();
        // What SyncIn compares with next time: the pose meant, not the rounded one read back.
        rb->syncedPosition_ = {p.x, p.y, rb->syncedPosition_.z};
        rb->syncedRotation_ = ZRotation(b->GetTransform().q);
        t.SetPositionAndRotation(rb->syncedPosition_, rb->syncedRotation_);
        rb->syncedStamp_ = t.placementStamp();  // just drawn, so the highest of its chain: SyncIn skips it
        rb->writtenPosition_ = {p.x, p.y};
        rb->writtenAngle_ = angle;
    }
    // The poses written are the bodies' own: nothing for the next SyncIn to compare, unless moved again.
    if (inSync) seenTransforms_ = Transform::lastChangeStamp();
}

void PhysicsWorld::FixedStep(float dt) {
    if (!world_) return;
    SyncIn();
    const Vector2 g = settings_.gravity;
    if (std::isfinite(g.x) && std::isfinite(g.y)) world_->SetGravity(ToB2(g));
    world_->Step(dt, std::max(1, settings_.velocityIterations), std::max(1, settings_.positionIterations));
    SyncOut();
    struct Deferral {
        bool& flag;
        explicit Deferral(bool& f) : flag(f) { flag = true; }
        ~Deferral() { flag = false; }
    };
    {
        Deferral deferral(deferring_);
        contacts_.Dispatch();
    }
    FlushPending();
}

}  // namespace engine
