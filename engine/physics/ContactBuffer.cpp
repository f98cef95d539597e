/*
 * Records Box2D contact callbacks as plain events and later turns them into component messages.
 * BeginContact and EndContact both go through Record, where Count reduces several fixture pairs to
 * one touch per collider pair. Dispatch then delivers each event to side a first and side b
 * second. Colliders are kept as packed handles and resolved again before each call, since a
 * message may destroy one.
 */
#include "physics/ContactBuffer.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace engine {

namespace {
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
Collider2D* Resolve(uintptr_t packed) { return static_cast<Collider2D*>(PhysicsWorld::Unpack(packed)); }
}  // namespace

void ContactBuffer::BeginContact(b2Contact* contact) { Record(*contact, true); }
void ContactBuffer::EndContact(b2Contact* contact) { Record(*contact, false); }

bool ContactBuffer::Count(const b2Contact& contact, int delta, uintptr_t& a, uintptr_t& b) {
    auto& c = const_cast<b2Contact&>(contact);
    a = c.GetFixtureA()->GetUserData().pointer;
    b = c.GetFixtureB()->GetUserData().pointer;
    // The pair is ordered by value, so both fixture orders share one count.
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    // Two pieces of one collider touching another count 1, 2 on the way in and 1, 0 on the way
    // out, which gives one enter and one exit.
    if (delta > 0) return ++touching_[key] == 1;
    auto it = touching_.find(key);
    // An end with no counted begin, such as one arriving after Clear, makes no event.
    if (it == touching_.end()) return false;
    if (--it->second > 0) return false;
    touching_.erase(it);
    return true;
}

void ContactBuffer::Record(b2Contact& contact, bool begin) {
    Event e{};
    if (!Count(contact, begin ? 1 : -1, e.a, e.b)) return;
    const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    if (trigger)
        e.kind = begin ? Kind::TriggerEnter : Kind::TriggerExit;
    else
        e.kind = begin ? Kind::CollisionEnter : Kind::CollisionExit;
    // The manifold is read now because the contact may be gone by delivery. Exit and trigger
    // events keep a pointCount of 0.
    if (begin && !trigger) {
        b2WorldManifold wm;
        contact.GetWorldManifold(&wm);
        e.pointCount = contact.GetManifold()->pointCount;
        for (int i = 0; i < e.pointCount; ++i) {
            e.points[i] = FromB2(wm.points[i]);
            e.separations[i] = wm.separations[i];
        }
        e.normal = FromB2(wm.normal);
    }
    e.velocityA = FromB2(contact.GetFixtureA()->GetBody()->GetLinearVelocity());
    e.velocityB = FromB2(contact.GetFixtureB()->GetBody()->GetLinearVelocity());
    events_.push_back(e);
}

void ContactBuffer::Clear() {
    events_.clear();
    batch_.clear();
    touching_.clear();
    receivers_.clear();
}

void ContactBuffer::Dispatch() {
    // The swap leaves events_ empty for callbacks that fire during delivery, so they cannot
    // disturb the loop over batch_.
    batch_.swap(events_);
    events_.clear();
    for (const Event& e : batch_) {
        Deliver(e, true);
        Deliver(e, false);
    }
    batch_.clear();
}

void ContactBuffer::Deliver(const Event& e, bool toA) {
    const uintptr_t selfId = toA ? e.a : e.b, otherId = toA ? e.b : e.a;
    Collider2D* self = Resolve(selfId);
    if (!self || !Resolve(otherId)) return;
    // The collider's own object, then its body's object when that is another one.
    Handle<GameObject> targets[2] = {&self->gameObject(), nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &self->gameObject())
        targets[1] = &rb->gameObject();
    for (const auto& target : targets) {
        GameObject* go = target.Get();
        if (!go) continue;
        // The component list is copied as handles, since a receiver may change it while the loop
        // runs.
        receivers_.clear();
        for (const auto& comp : go->components()) receivers_.emplace_back(comp.get());
        for (const auto& h : receivers_) {
            Component* receiver = h.Get();
            if (!receiver) continue;
            // An earlier receiver may have destroyed either side: no message about a destroyed collider.
            self = Resolve(selfId);
            Collider2D* other = Resolve(otherId);
            if (!self || !other) return;
            if (receiver->isActiveAndEnabled()) Call(*receiver, e, toA, *self, *other);
        }
    }
}

void ContactBuffer::Call(Component& receiver, const Event& e, bool toA, Collider2D& self, Collider2D& other) {
    switch (e.kind) {
        case Kind::TriggerEnter:
            Lifecycle::Guard(&receiver, "OnTriggerEnter2D", [&] { receiver.OnTriggerEnter2D(other); });
            return;
        case Kind::TriggerExit:
            Lifecycle::Guard(&receiver, "OnTriggerExit2D", [&] { receiver.OnTriggerExit2D(other); });
            return;
        case Kind::CollisionEnter:
        case Kind::CollisionExit:
            break;
    }
    // One object is reused so that contacts keeps its capacity, which means every field has to be
    // written again for each call.
    Collision2D& c = collision_;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.otherRigidbody = self.attachedRigidbody();
    c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
    c.transform = &c.gameObject->transform();
    c.contacts.clear();
    // The stored normal points from a to b, while a receiver expects it to point towards its own
    // collider. A stored (0, 1) therefore reaches a as (0, -1) and b unchanged.
    for (int i = 0; i < e.pointCount; ++i)
        c.contacts.push_back({e.points[i], toA ? -e.normal : e.normal, e.separations[i]});
    c.contactCount = e.pointCount;
    // With a moving at (3, 0) and b at (1, 0), a is told (-2, 0) and b is told (2, 0).
    c.relativeVelocity = toA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    if (e.kind == Kind::CollisionEnter)
        Lifecycle::Guard(&receiver, "OnCollisionEnter2D", [&] { receiver.OnCollisionEnter2D(c); });
    else
        Lifecycle::Guard(&receiver, "OnCollisionExit2D", [&] { receiver.OnCollisionExit2D(c); });
}

}  // namespace engine
