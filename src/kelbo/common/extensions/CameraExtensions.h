#pragma once
#include <optional>

#include "core/Math.h"

namespace engine {
class Camera;
}

namespace Kelbo {

class CameraExtensions {
public:
    // Half the size of the view at the near plane, grown by `viewportMargin` ((0.2, 0.2) when not given).
    static engine::Vector2 GetViewportExtentsWithMargin(const engine::Camera& camera,
                                                        std::optional<engine::Vector2> viewportMargin = {});
};

}  // namespace Kelbo
