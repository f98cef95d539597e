#pragma once
// A rectangle of `size` centred on the offset, in the object's own space (so it turns and scales with it).
#include "physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    // Negative sizes count as their magnitude; a box without area takes no part in the world.
    void SetSize(Vector2 size);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
