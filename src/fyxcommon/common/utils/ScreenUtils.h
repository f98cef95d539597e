#pragma once
// Screen measurements against a 9:16 portrait reference. Main thread only.
#include "core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace FyxCommon {

class ScreenUtils {
public:
    static constexpr int screenHeightBase = 640;
    static constexpr int screenWidthBase = 360;

    // (height / width) / (16 / 9): 1 on a 16:9 portrait screen, more on a taller one.
    static float GetRateMutiply();
    // The world point `pos` seen through `_camera`, in the local coordinates of `parentRect` (whose
    // canvas is seen through the same camera). A failed conversion is not reported.
    static engine::Vector2 ConvertWorldToScreenPoint(const engine::RectTransform& parentRect,
                                                     engine::Vector3 pos, const engine::Camera* _camera);
    // The pixels the rectangle's anchor span covers on the whole screen.
    static engine::Vector2 GetRectSizeDelta(const engine::RectTransform& rect);
};

}  // namespace FyxCommon
