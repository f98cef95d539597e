#pragma once
// Sizes a canvas for the screen. With ScaleWithScreenSize the canvas keeps the reference resolution's
// units: the scale factor follows the screen width (match 0), its height (match 1) or a blend of the two
// (taken in log space, so a screen twice as wide and half as tall gives 1 at match 0.5).
#include "core/Component.h"
#include "core/Math.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    // Canvas units per pixel for ConstantPixelSize.
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen of `width` x `height` pixels.
    float ComputeScaleFactor(float width, float height) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    float constantScale_ = 1.0f;
    Vector2 referenceResolution_{720, 1280};
    float match_ = 0.0f;
};

}  // namespace engine
