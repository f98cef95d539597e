#pragma once
// Plain geometry shared by the collider kinds: a 2D affine map (how a collider's own space lands in its
// body's frame) and the convex pieces a collider is made of. Value types, no engine state.
#include <vector>

#include "core/Math.h"

namespace engine {

class Transform;

struct Affine2 {
    // Columns (a, b) and (c, d), then the translation.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map applied after `inner`.
    Affine2 operator*(const Affine2& inner) const;
    // The largest stretch of a unit length (how a circle's radius scales).
    float maxScale() const;
    bool NearlyEquals(const Affine2& o, float tolerance = 1e-6f) const;

    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // A transform's local placement (position, rotation, scale) seen in the plane z = 0.
    static Affine2 OfLocal(const Transform& t);
};

// One convex piece of a collider, in its body's frame.
struct ShapePiece {
    static constexpr int kMaxVertices = 8;  // the solver's limit per convex polygon
    bool circle = false;
    Vector2 center;  // circle
    float radius = 0;
    int count = 0;  // polygon, counter-clockwise
    Vector2 vertices[kMaxVertices];
};

// Points closer than this are one point to the solver; pieces are welded the same way before use.
inline constexpr float kWeldDistance = 0.0025f;

// Makes a convex polygon piece from up to kMaxVertices points of a convex outline: welds close points and
// rejects outlines without area (which the solver cannot take). False when nothing usable remains.
bool MakePolygonPiece(const Vector2* points, int count, ShapePiece& out);

// Splits a simple polygon outline (either winding, open or closed) into convex pieces of at most
// kMaxVertices vertices, appended to `out`. Returns false when the outline is not a simple polygon;
// the pieces found up to that point are kept.
bool SplitIntoConvexPieces(const std::vector<Vector2>& outline, std::vector<ShapePiece>& out);

}  // namespace engine
