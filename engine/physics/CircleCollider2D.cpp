/*
 * Turns a radius and an offset into a single round piece in the body's frame, appending nothing
 * when the scaled result is unusable.
 */
#include "physics/CircleCollider2D.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Warning("CircleCollider2D on " + gameObject().name() + ": ignored a non-finite radius");
        return;
    }
    radius = std::max(radius, 0.0f);
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    ShapePiece piece;
    piece.circle = true;
    piece.center = toBody.Apply(offset());
    piece.radius = radius_ * toBody.maxScale();
    // A radius that is finite on its own can still overflow once multiplied by the scale, so
    // SetRadius's check is not enough.
    if (!(piece.radius > 0) || !std::isfinite(piece.radius) || !std::isfinite(piece.center.x) ||
        !std::isfinite(piece.center.y))
        return;
    out.push_back(piece);
}

}  // namespace engine
