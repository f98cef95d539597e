/*
 * Relates the current screen size to layout values: its aspect ratio, a world point in a
 * rectangle, and an anchor span in pixels.
 */
#include "fyxcommon/common/utils/ScreenUtils.h"

#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"
#include "ui/Screen.h"

namespace FyxCommon {

// The casts prevent integer division. A 1080 x 2400 screen gives 2.2222 / 1.7778, about 1.25.
float ScreenUtils::GetRateMutiply() {
    return (static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width())) /
           1.7777778f;
}

engine::Vector2 ScreenUtils::ConvertWorldToScreenPoint(const engine::RectTransform& parentRect,
                                                       engine::Vector3 pos, const engine::Camera* _camera) {
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(_camera, pos);
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, screen, _camera, local);
    return local;
}

// Anchors are fractions: a span from 0.25 to 0.75 on a 1080 pixel wide screen gives 540. The
// parent's size and the rectangle's own offsets play no part.
engine::Vector2 ScreenUtils::GetRectSizeDelta(const engine::RectTransform& rect) {
    return {(rect.anchorMax().x - rect.anchorMin().x) * static_cast<float>(engine::Screen::width()),
            (rect.anchorMax().y - rect.anchorMin().y) * static_cast<float>(engine::Screen::height())};
}

}  // namespace FyxCommon
