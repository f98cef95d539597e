/*
 * Turns a size and an offset into one four-cornered convex piece in the body's frame, and asks for
 * a rebuild only when the stored size really changes.
 */
#include "physics/BoxCollider2D.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Warning("BoxCollider2D on " + gameObject().name() + ": ignored a non-finite size");
        return;
    }
    // Magnitudes are taken before the comparison, so (-2, 1) given to a box of (2, 1) requests no
    // rebuild.
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    const Vector2 h = size_ * 0.5f, o = offset();
    const Vector2 corners[4] = {toBody.Apply(o + Vector2{-h.x, -h.y}), toBody.Apply(o + Vector2{h.x, -h.y}),
                                toBody.Apply(o + Vector2{h.x, h.y}), toBody.Apply(o + Vector2{-h.x, h.y})};
    ShapePiece piece;
    if (MakePolygonPiece(corners, 4, piece)) out.push_back(piece);
}

}  // namespace engine
