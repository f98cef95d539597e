/*
 * Turns outlines into the convex polygons that the solver accepts, and provides the 2D maps that
 * place them. SplitIntoConvexPieces welds an outline, checks it for crossings and makes it
 * counter-clockwise. A small convex outline is then used whole, while others are cut into
 * triangles that are merged again as far as convexity and the corner limit allow. MakePolygonPiece
 * has the last word on each result. The helpers between these steps pass indices into one point
 * list and share one tolerance, and those that judge turns rely on counter-clockwise order.
 */
#include "physics/Shape2D.h"

#include <cmath>

#include "core/Transform.h"

namespace engine {

namespace {

// Twice the signed area of the triangle (o, a, b): positive when b lies to the left of the line
// from o to a. For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Positive for counter-clockwise outlines, so the unit square gives 1 and its reverse -1. The sum
// runs in double because large products of far-off coordinates nearly cancel.
float SignedArea(const std::vector<Vector2>& p) {
    double sum = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum * 0.5);
}

// Tolerance for "zero" cross products, relative to the outline's size.
float AreaEpsilon(const std::vector<Vector2>& p) {
    // The outline must not be empty, as its first point is read unchecked. Cross products grow
    // with the square of the size, and so does the result: an extent of 10 gives 0.0001.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (Vector2 v : p) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const float extent = std::max(maxX - minX, maxY - minY);
    return 1e-6f * extent * extent;
}

// Inside or on the edges of the counter-clockwise triangle (a, b, c).
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float eps) {
    return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}

// Ear clipping. Collinear vertices are dropped without a triangle. False when no ear can be found
// (a self-intersecting outline); the triangles found so far are kept.
bool Triangulate(const std::vector<Vector2>& p, float eps, std::vector<std::vector<int>>& tris) {
    // The ring holds indices, not points, so that TryMerge can later recognise a shared edge by
    // comparing integers.
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vector2 a = p[ia], b = p[ib], c = p[ic];
            const float cross = Cross(a, b, c);
            // This test comes before the reflex one, or a corner that is straight but for rounding
            // could be kept as reflex. Each pass of the outer loop removes one vertex or gives up,
            // so the loop ends.
            if (std::fabs(cross) <= eps) {
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            if (cross < 0) continue;  // reflex
            bool empty = true;
            for (int k : ring) {
                if (k == ia || k == ib || k == ic) continue;
                const Vector2 q = p[k];
                // A different vertex at the same place as a corner does not block the ear; this
                // happens where an outline touches itself.
                if (q == a || q == b || q == c) continue;
                if (InTriangle(q, a, b, c, eps)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    if (Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > eps) tris.push_back(ring);
    return true;
}

// Segments ab and cd share a point (touching counts).
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    auto side = [](float v) { return (v > 0) - (v < 0); };
    const int d1 = side(Cross(a, b, c)), d2 = side(Cross(a, b, d)), d3 = side(Cross(c, d, a)),
              d4 = side(Cross(c, d, b));
    // Each segment's ends must not lie on the same side of the other segment. For (0, 0)-(2, 2)
    // and (0, 2)-(2, 0) the sides are 1, -1 and -1, 1, so they meet.
    if (d1 != d2 && d3 != d4 && d1 * d2 <= 0 && d3 * d4 <= 0) {
        if (d1 != 0 || d2 != 0) return true;
    }
    auto within = [](Vector2 p, Vector2 q, Vector2 r) {  // r on the segment pq, given collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    // A side of 0 puts that end on the other segment's line; it counts only if it also lies
    // between the two ends. This finds overlapping segments on one line.
    return (d1 == 0 && within(a, b, c)) || (d2 == 0 && within(a, b, d)) || (d3 == 0 && within(c, d, a)) ||
           (d4 == 0 && within(c, d, b));
}

// True when two edges that are not neighbours meet.
bool CrossesItself(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Looks for a right turn at each corner; straight corners pass. It tests turns only, so an outline
// that winds round more than once can pass too.
bool IsConvex(const std::vector<int>& poly, const std::vector<Vector2>& p, float eps) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[poly[i]], p[poly[(i + 1) % n]], p[poly[(i + 2) % n]]) < -eps) return false;
    return true;
}

// Joins two counter-clockwise polygons along a shared edge when the result stays convex and small enough.
bool TryMerge(const std::vector<int>& first, const std::vector<int>& second, const std::vector<Vector2>& p,
              float eps, std::vector<int>& merged) {
    const size_t n = first.size(), m = second.size();
    // The two corners of the shared edge are in both polygons, hence the 2: two triangles make a
    // polygon of four.
    if (n + m - 2 > static_cast<size_t>(ShapePiece::kMaxVertices)) return false;
    for (size_t i = 0; i < n; ++i) {
        const int u = first[i], v = first[(i + 1) % n];
        for (size_t j = 0; j < m; ++j) {
            // Polygons of the same winding run along a shared edge in opposite directions. With
            // {0, 1, 2} and {0, 2, 3} the edge is 2 to 0 in the first and 0 to 2 in the second,
            // and the walk gives {0, 1, 2, 3}.
            if (second[j] != v || second[(j + 1) % m] != u) continue;
            // Walk `first` from v round to u, then `second` from after u up to before v.
            merged.clear();
            for (size_t k = 0; k < n; ++k) merged.push_back(first[(i + 1 + k) % n]);
            for (size_t k = 2; k < m; ++k) merged.push_back(second[(j + k) % m]);
            return IsConvex(merged, p, eps);
        }
    }
    return false;
}

}  // namespace

Affine2 Affine2::operator*(const Affine2& o) const {
    // The inner translation passes through this map's columns: Scale(2, 2) times a shift by (3, 0)
    // shifts by (6, 0).
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Compares the lengths of the mapped x and y axes; Scale(2, 3) gives 3.
float Affine2::maxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

bool Affine2::NearlyEquals(const Affine2& o, float tol) const {
    // The tolerance is absolute for values up to 1 and relative above: at 1000, the default allows
    // a difference of 0.001.
    auto near = [tol](float x, float y) { return std::fabs(x - y) <= tol * std::max(1.0f, std::fabs(x)); };
    return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d) && near(tx, o.tx) && near(ty, o.ty);
}

Affine2 Affine2::OfLocal(const Transform& t) {
    const Vector3 s = t.localScale();
    const Quaternion q = t.localRotation();
    // The scaled axes are turned in 3D and then lose their z, so a turn of 60 degrees about y
    // halves the width.
    const Vector3 ex = q * Vector3(s.x, 0, 0), ey = q * Vector3(0, s.y, 0);
    const Vector3 p = t.localPosition();
    return {ex.x, ex.y, ey.x, ey.y, p.x, p.y};
}

bool MakePolygonPiece(const Vector2* points, int count, ShapePiece& out) {
    out = ShapePiece{};
    const float weld2 = kWeldDistance * kWeldDistance;
    for (int i = 0; i < count; ++i) {
        if (!Finite(points[i])) return false;
        bool unique = true;
        // Compares with all the points kept so far, not just the last. The limit is checked after
        // this, so welded duplicates do not use up a place.
        for (int k = 0; k < out.count && unique; ++k)
            unique = (points[i] - out.vertices[k]).sqrMagnitude() >= weld2;
        if (!unique) continue;
        if (out.count == ShapePiece::kMaxVertices) return false;
        out.vertices[out.count++] = points[i];
    }
    if (out.count < 3) return false;
    std::vector<Vector2> welded(out.vertices, out.vertices + out.count);
    float area = SignedArea(welded);
    if (area < 0) {
        for (int i = 0, j = out.count - 1; i < j; ++i, --j) std::swap(out.vertices[i], out.vertices[j]);
        area = -area;
    }
    // The solver needs a clear area to find a centre of mass.
    return area > 1e-6f;
}

bool SplitIntoConvexPieces(const std::vector<Vector2>& outline, std::vector<ShapePiece>& out) {
    std::vector<Vector2> p;
    p.reserve(outline.size());
    const float weld2 = kWeldDistance * kWeldDistance;
    for (Vector2 v : outline) {
        if (!Finite(v)) return false;
        // Only neighbours are welded here: a concave outline may pass close to an earlier point
        // and still need both.
        if (p.empty() || (v - p.back()).sqrMagnitude() >= weld2) p.push_back(v);
    }
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() < weld2) p.pop_back();
    if (p.size() < 3) return true;  // nothing with an area: no pieces, but nothing wrong either

    const bool simple = !CrossesItself(p);
    const float area = SignedArea(p);
    const float eps = AreaEpsilon(p);
    if (std::fabs(area) <= eps) return simple;
    // Triangulate and TryMerge take counter-clockwise input. Reversing changes neither the
    // crossing check nor the tolerance found above.
    if (area < 0) std::reverse(p.begin(), p.end());

    std::vector<int> all(p.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    std::vector<std::vector<int>> polys;
    bool clipped = true;
    // The simple test is needed beside IsConvex: a five-pointed star drawn in one stroke turns
    // left at every corner.
    if (simple && p.size() <= static_cast<size_t>(ShapePiece::kMaxVertices) && IsConvex(all, p, eps)) {
        polys.push_back(all);
    } else {
        clipped = Triangulate(p, eps, polys);
        // Greedy merging of neighbours while the union stays convex (few pieces, each within the limit).
        std::vector<int> merged;
        // The search starts over after each merge, since the grown polygon may now fit one that
        // was passed before. It ends because every merge leaves one polygon fewer.
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t i = 0; i < polys.size() && !changed; ++i)
                for (size_t j = i + 1; j < polys.size() && !changed; ++j)
                    if (TryMerge(polys[i], polys[j], p, eps, merged)) {
                        polys[i] = merged;
                        polys.erase(polys.begin() + static_cast<long>(j));
                        changed = true;
                    }
        }
    }
    Vector2 pts[ShapePiece::kMaxVertices];
    for (const auto& poly : polys) {
        for (size_t k = 0; k < poly.size(); ++k) pts[k] = p[poly[k]];
        ShapePiece piece;
        // Slivers that lose too many corners or too much area are left out without changing the
        // return value.
        if (MakePolygonPiece(pts, static_cast<int>(poly.size()), piece)) out.push_back(piece);
    }
    return simple && clipped;
}

}  // namespace engine
