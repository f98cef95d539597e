#pragma once
// A circle of `radius` around the offset, scaled by the larger of the Transform's x and y scales.
#include "physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    // Not below zero; a zero radius takes no part in the world.
    void SetRadius(float radius);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
