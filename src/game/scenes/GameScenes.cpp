/*
 * Runs each scene group's own Register function in turn, so that one call fills the list; a new
 * group of scenes needs its call added here.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/DemoScenes.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/InitScene.h"
#include "game/scenes/MenuPanelScenes.h"
#include "game/scenes/PanelScenes.h"
#include "game/scenes/ToolPanelScenes.h"

namespace Game {

void RegisterGameScenes() {
    RegisterInitScene();
    RegisterDemoScenes();
    RegisterGamePlayScene();
    RegisterToolPanelScenes();
    RegisterGameOverScene();
    RegisterRatingScene();
    RegisterMenuPanelScenes();
}

}  // namespace Game
