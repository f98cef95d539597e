#pragma once
// Internal to the physics layer. Box2D reports contacts while its world is locked; this buffer records
// them and, after the step, delivers collision and trigger messages to the components of both sides.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Object.h"
#include "physics/Collision2D.h"

namespace engine {

class Collider2D;
class Component;

class ContactBuffer final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Delivers everything recorded so far, in the order recorded. Events recorded meanwhile (shapes
    // removed right after) wait for the next call.
    void Dispatch();
    void Clear();
    size_t pendingCount() const { return events_.size(); }

private:
    enum class Kind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind;
        uintptr_t a, b;  // the two colliders, as packed handles (resolved at delivery)
        int pointCount = 0;
        Vector2 points[2];
        float separations[2] = {0, 0};
        Vector2 normal;  // from a towards b
        Vector2 velocityA, velocityB;
    };
    struct PairHash {
        size_t operator()(const std::pair<uintptr_t, uintptr_t>& p) const {
            return std::hash<uintptr_t>()(p.first) ^
                   (std::hash<uintptr_t>()(p.second) * 0x9e3779b97f4a7c15ull);
        }
    };
    // A collider made of several convex pieces can touch another through more than one fixture pair;
    // its messages follow the first contact in and the last one out.
    bool Count(const b2Contact& contact, int delta, uintptr_t& a, uintptr_t& b);
    void Record(b2Contact& contact, bool begin);
    void Deliver(const Event& e, bool toA);
    void Call(Component& receiver, const Event& e, bool toA, Collider2D& self, Collider2D& other);

    std::vector<Event> events_;
    std::vector<Event> batch_;
    std::unordered_map<std::pair<uintptr_t, uintptr_t>, int, PairHash> touching_;
    std::vector<Handle<Component>> receivers_;
    Collision2D collision_;
};

}  // namespace engine
