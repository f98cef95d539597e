/*
 * Answers point, circle and ray queries from the Box2D world and forwards setup and layer settings
 * to PhysicsWorld. The overlap queries share Collect, where a box query finds candidates, the
 * layer mask and an exact test narrow them, and sorting gives creation order. Raycast first runs
 * the point query at its origin and casts through the world only when that finds nothing. Without
 * a world, queries come back empty.
 */
#include "physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/Collider2D.h"
#include "physics/ColliderPointer.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace engine {

namespace {

// Rays without an end are cast this far: well beyond any scene of this game.
constexpr float kLongestRay = 1.0e4f;

bool InMask(const Collider2D& c, int layerMask) {
    const int layer = c.gameObject().layer();
    // As unsigned, AllLayers (-1) becomes 0xffffffff and passes each layer from 0 to 31.
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

// Collects the colliders of fixtures near an area that pass `test`, in creation order, once each.
template <class Test>
std::vector<Collider2D*> Collect(const b2AABB& box, int layerMask, Test test) {
    std::vector<Collider2D*> found;
    b2World* world = PhysicsWorld::instance().world();
    if (!world) return found;
    struct Callback final : b2QueryCallback {
        std::vector<Collider2D*>& found;
        int layerMask;
        Test& test;
        Callback(std::vector<Collider2D*>& f, int m, Test& t) : found(f), layerMask(m), test(t) {}
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = PhysicsWorld::ColliderOf(*fixture);
            // Box2D's tree stores enlarged boxes, so a reported fixture may lie outside the area;
            // the exact test settles it, after the cheaper mask check.
            if (c && InMask(*c, layerMask) && test(*fixture)) found.push_back(c);
            // True carries the query on; false would end it at this fixture.
            return true;
        }
    } callback(found, layerMask, test);
    world->QueryAABB(&callback, box);
    // std::unique drops only neighbours, so the sort must come first: a two-piece collider found
    // as c2, c1, c2 becomes c1, c2, c2 and then c1, c2.
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->creationOrder() < b->creationOrder();
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

b2AABB Around(Vector2 p, float r) {
    b2AABB box;
    box.lowerBound.Set(p.x - r, p.y - r);
    box.upperBound.Set(p.x + r, p.y + r);
    return box;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

RaycastHit2D MakeHit(Collider2D& c, Vector2 point, Vector2 normal, float distance, float fraction) {
    RaycastHit2D hit;
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.fraction = fraction;
    return hit;
}

}  // namespace

void Physics2D::Install() {
    PhysicsWorld::instance().Install();
    Engine::AddSubsystem(&ColliderPointer::instance());
}
bool Physics2D::installed() { return PhysicsWorld::instance().installed(); }
Physics2DSettings& Physics2D::settings() { return PhysicsWorld::instance().settings(); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // False can mean a bad layer number or one exceptional layer too many, so the message covers
    // both.
    if (!settings().layerCollisions.Ignore(layer1, layer2, ignore))
        Log::Error("Physics2D::IgnoreLayerCollision(" + std::to_string(layer1) + ", " +
                   std::to_string(layer2) + "): layers run from 0 to 31, and at most " +
                   std::to_string(LayerCollisionMatrix::kMostSetApart) + " of them can be set apart");
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return settings().layerCollisions.Ignored(layer1, layer2);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    if (!Finite(point) || !std::isfinite(radius) || radius < 0) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    // The circle stays centred on its own origin, and this transform places it at the point.
    const b2Transform at({point.x, point.y}, b2Rot(0));
    return Collect(Around(point, radius), layerMask, [&](b2Fixture& f) {
        // A Box2D shape may have several children, and one overlapping child is enough.
        for (int i = 0; i < f.GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(f.GetShape(), i, &circle, 0, f.GetBody()->GetTransform(), at)) return true;
        return false;
    });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    if (!Finite(point)) return {};
    const b2Vec2 p(point.x, point.y);
    // A box of no size still meets each tree box around the point, and TestPoint then decides.
    return Collect(Around(point, 0), layerMask, [&](b2Fixture& f) { return f.TestPoint(p); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // An infinite distance is the default and gets through, to be cut to kLongestRay; only NaN is
    // refused.
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) return {};
    // Normalizing makes distance count in world units: direction (3, 4) with distance 10 ends at
    // origin + (6, 8).
    const Vector2 dir = direction.normalized();
    const float length = std::min(distance, kLongestRay);
    // Starting inside: the first collider containing the origin, at distance 0.
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) return MakeHit(*inside, origin, -dir, 0, 0);
    b2World* world = PhysicsWorld::instance().world();
    // The tree cannot cast a ray without length.
    if (!world || dir == Vector2{} || !(length > kWeldDistance)) return {};

    struct Callback final : b2RayCastCallback {
        int layerMask;
        Collider2D* best = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        explicit Callback(int m) : layerMask(m) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
            Collider2D* c = PhysicsWorld::ColliderOf(*fixture);
            if (!c || !InMask(*c, layerMask)) return -1;  // ignore and go on
            // Returning f shortens the ray to f, yet another fixture at exactly f can still be
            // reported; on such a tie the collider made later loses.
            if (best && f == fraction && c->creationOrder() > best->creationOrder()) return f;
            best = c, point = p, normal = n, fraction = f;
            return f;  // only nearer ones from now on
        }
    } callback(layerMask);
    const b2Vec2 from(origin.x, origin.y), to(origin.x + dir.x * length, origin.y + dir.y * length);
    world->RayCast(&callback, from, to);
    if (!callback.best) return {};
    // The fraction refers to the length really cast: with no distance given, 0.002 of 1.0e4 is a
    // distance of 20.
    return MakeHit(*callback.best, {callback.point.x, callback.point.y},
                   {callback.normal.x, callback.normal.y}, callback.fraction * length, callback.fraction);
}

}  // namespace engine
