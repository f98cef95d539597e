#pragma once
// The 2D physics layer: install it once, then bodies and colliders simulate in the engine's fixed step
// (Time::fixedDeltaTime, 1/60 s): FixedUpdate, then Transforms moved by code are pushed to their bodies,
// the world steps, bodies write their poses back to Transforms, and the step's contacts are delivered as
// OnCollisionEnter2D / Exit2D and OnTriggerEnter2D / Exit2D, in the order the solver found them.
//
// Queries answer from the world as the last step (and changes made outside contact messages) left it;
// they include triggers and report colliders in creation order (the first made first). Results are plain
// pointers valid until the colliders are destroyed: keep handles, not pointers. Main thread only.
#include <limits>
#include <vector>

#include "core/Math.h"
#include "physics/LayerCollisionMatrix.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// Every physics setting in one place. Changes apply from the next step; Engine::Shutdown restores these.
struct Physics2DSettings {
    Vector2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    // The pairs of layers that meet; a collider whose object changes layer follows at the next step.
    LayerCollisionMatrix layerCollisions;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body; null for a static collider
    Transform* transform = nullptr;    // the body's transform, else the collider's
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast distance
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // Creates the world (bodies and colliders enabled before this join it now) and plugs the step, and
    // pointer presses on colliders (ColliderPointer), into the engine. Call again after Engine::Init:
    // Engine::Shutdown drops the world.
    static void Install();
    static bool installed();
    static Physics2DSettings& settings();

    static constexpr int AllLayers = -1;

    // Sets two layers apart, or lets them meet again (settings().layerCollisions; a refusal is logged).
    // Touching pairs set apart get their exit messages at the next step.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Every collider overlapping the circle.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
    // The first made collider containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    // The nearest collider along the ray (the first made among equally near ones). A ray starting
    // inside colliders hits the first made of them at distance 0; a zero direction or distance tests the
    // origin point alone.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = AllLayers);
};

}  // namespace engine
