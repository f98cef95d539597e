#pragma once
// Makes the canvas on its object render through the scene's main camera.
#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Camera;
}

namespace Game {

class SetupCanvas : public engine::Component {
public:
    engine::Handle<engine::Camera> _camera;

protected:
    void Awake() override;
};

}  // namespace Game
