#pragma once
// Conversions between screen pixels (y up) and UI rectangles. `cam` is the camera the rectangle's
// canvas is seen through: null for an overlay canvas, whose world space is the screen itself.
#include "core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under `screenPoint`, in the rectangle's local space. False (and
    // `localPoint` untouched) when the plane cannot be hit or the rectangle is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    // Lower edges inside, upper edges outside.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* cam);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
    // The screen-pixel box around the rectangle as its canvas shows it.
    static Rect GetScreenRect(const RectTransform& rect);
};

}  // namespace engine
