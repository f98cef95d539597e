#pragma once
// One or more closed outlines (paths) in the object's own space, each a simple polygon of any winding,
// concave ones included: each is split into convex pieces of at most ShapePiece::kMaxVertices corners.
#include <vector>

#include "physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Adds empty paths or drops the last ones.
    void SetPathCount(int count);
    // An empty list for an index out of range.
    const std::vector<Vector2>& GetPath(int index) const;
    // Replaces path `index`, adding paths up to it when needed. A path that crosses itself is logged;
    // the part that can be split still collides.
    void SetPath(int index, std::vector<Vector2> points);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
