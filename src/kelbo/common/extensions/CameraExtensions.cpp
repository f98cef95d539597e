/*
 * Computes half the near plane's height from the vertical field of view, and the half width from
 * that and the aspect ratio.
 */
#include "kelbo/common/extensions/CameraExtensions.h"

#include <cmath>

#include "render/Camera.h"

namespace Kelbo {

engine::Vector2 CameraExtensions::GetViewportExtentsWithMargin(
    const engine::Camera& camera, std::optional<engine::Vector2> viewportMargin) {
    // The factor turns degrees into radians: near 0.3 and 60 degrees give 0.3 * tan(30°), about
    // 0.173.
    const float h = camera.nearClipPlane() * std::tan(camera.fieldOfView() * 0.5f * 0.017453292f);
    const engine::Vector2 m = viewportMargin.value_or(engine::Vector2{0.2f, 0.2f});
    return {m.x + h * camera.aspect(), m.y + h};
}

}  // namespace Kelbo
