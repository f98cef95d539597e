#pragma once
// A sprite in a UI rectangle, stretched over it (Simple) or partly shown (Filled: a bar or a pie that
// fillAmount opens from 0 to 1). Without a sprite it fills the rectangle with its colour. The sprite is
// shared: the image keeps it (and its texture) alive. Main thread only.
#include <memory>

#include "ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    // Canvas units per world unit of a sprite: a sprite of 100 pixels per unit shows pixel for unit.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Touches on sprite pixels whose alpha is below this pass through (0: the whole rectangle hits).
    float alphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaThreshold_ = threshold; }

    // Sizes the rectangle to the sprite's pixels (the anchors are brought together).
    void SetNativeSize();

    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;
    void PopulateMesh(UiMesh& mesh) override;

private:
    void AddFilled(UiMesh& mesh, Rect rect, Rect uv, Color color) const;
    void AddRadial(UiMesh& mesh, Rect rect, Rect uv, Color color) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float alphaThreshold_ = 0.0f;
};

}  // namespace engine
