/*
 * Keeps the outlines as they were given and cuts them into convex pieces when BuildShapes is
 * called; the pieces are not stored here. An edit that goes through replaces entries of paths_ and
 * then reports ShapeChanged.
 */
#include "physics/PolygonCollider2D.h"

#include "core/GameObject.h"
#include "core/Log.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    count = std::max(count, 0);
    if (count == pathCount()) return;
    paths_.resize(static_cast<size_t>(count));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vector2> none;
    return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        Log::Error("PolygonCollider2D on " + gameObject().name() + ": path index " + std::to_string(index));
        return;
    }
    // Only the verdict of this split is used, for the warning; its pieces are dropped and
    // BuildShapes splits again after mapping.
    std::vector<ShapePiece> check;
    if (!SplitIntoConvexPieces(points, check))
        Log::Warning("PolygonCollider2D on " + gameObject().name() + ": path " + std::to_string(index) +
                     " crosses itself; only part of it collides");
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    std::vector<Vector2> mapped;
    for (const auto& path : paths_) {
        mapped.clear();
        // The offset is added before the map, so it turns and scales with the object.
        for (Vector2 p : path) mapped.push_back(toBody.Apply(p + offset()));
        SplitIntoConvexPieces(mapped, out);
    }
}

}  // namespace engine
