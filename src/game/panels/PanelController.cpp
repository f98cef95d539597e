/*
 * The flag is set before the first wait, so overlapping calls cannot both close the scene.
 */
#include "game/panels/PanelController.h"

#include "fyxcommon/scenes/SceneManagerWrapper.h"

namespace Game {

engine::Task<> PanelController::CloseScene(const std::string& sceneName) {
    if (_closing) co_return;
    _closing = true;
    co_await FyxCommon::SceneManagerWrapper::Close(sceneName);
}

}  // namespace Game
