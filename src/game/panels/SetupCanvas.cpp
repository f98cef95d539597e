/*
 * Awake looks up the main camera once, keeps it, and hands it to the canvas, if there is one.
 */
#include "game/panels/SetupCanvas.h"

#include "render/Camera.h"
#include "ui/Canvas.h"

namespace Game {

void SetupCanvas::Awake() {
    _camera = engine::Camera::main();
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(_camera.Get());
    }
}

}  // namespace Game
