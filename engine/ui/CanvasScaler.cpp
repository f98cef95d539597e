/*
 * Keeps the scaling settings and, after each change, has the canvas on the same object lay itself
 * out again, which asks ComputeScaleFactor for the new factor.
 */
#include "ui/CanvasScaler.h"

#include <cmath>

#include "core/GameObject.h"
#include "ui/Canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Refresh();
}

void CanvasScaler::SetScaleFactor(float factor) {
    constantScale_ = factor > 0 ? factor : 1.0f;
    Refresh();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // A side of at least 1 keeps the divisions below valid.
    referenceResolution_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
    Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Refresh();
}

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (width <= 0 || height <= 0) return 1.0f;
    const float logWidth = std::log2(width / referenceResolution_.x);
    const float logHeight = std::log2(height / referenceResolution_.y);
    // For 1440 x 1280 against 720 x 1280 the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

void CanvasScaler::OnEnable() { Refresh(); }
void CanvasScaler::OnDisable() { Refresh(); }

void CanvasScaler::Refresh() {
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) canvas->UpdateLayout();
}

}  // namespace engine
