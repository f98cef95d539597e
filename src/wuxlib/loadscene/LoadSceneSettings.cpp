/*
 * Puts a canvas in camera space on the current main camera; as scenes bring their own cameras,
 * LoadSceneManager applies the settings again after a load.
 */
#include "wuxlib/loadscene/LoadSceneSettings.h"

#include "render/Camera.h"
#include "ui/Canvas.h"
#include "wuxlib/loadscene/LoadSceneManager.h"

namespace WUXLib {

void LoadSceneSettings::Preload() { LoadSceneManager::Instance(); }

void LoadSceneSettings::ApplyTo(engine::Canvas& canvas) const {
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(engine::Camera::main());
    canvas.SetSortingLayerName(layer);
    canvas.SetSortingOrder(orderInLayer);
}

}  // namespace WUXLib
