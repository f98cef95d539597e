/*
 * Loads the game's scenes on a headless platform and turns world positions and UI elements into
 * screen touches, stepping frames so the game can react. Start also looks up the manager, spawner,
 * data and variables that the other methods read, so it must succeed before world taps, drops or
 * board queries.
 */
#include "support/GamePlayDriver.h"

#include "core/Find.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/InitScene.h"
#include "render/Camera.h"
#include "render/Platform.h"
#include "support/Steps.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

namespace testing_support {

void GamePlayDriver::InstallPlatform() const {
    engine::PlatformOptions po;
    po.headless = true;
    po.draw = draw;
    po.width = width;
    po.height = height;
    engine::Platform::Install(po);
    engine::Screen::SetSafeAreaInsets(safeArea);
}

void GamePlayDriver::RegisterPanelScenes() { Game::RegisterGameScenes(); }

bool GamePlayDriver::Start() {
    InstallPlatform();
    Game::RegisterGamePlayScene();
    engine::SceneManager::LoadScene(Game::SceneConst::GamePlayScene);
    gm = engine::FindObjectOfType<Game::GameManager>();
    // Without a manager the spawner stays null and Start returns false; a missing data controller
    // alone does not fail it.
    spawner = gm ? gm->spawnItemController.Get() : nullptr;
    data = gm ? gm->dataController.Get() : nullptr;
    vars = Game::GameVariables::Get();
    return gm && spawner;
}

// Leaves gm, spawner, data and vars untouched, since GamePlay has not been loaded yet.
void GamePlayDriver::StartThroughLoadingScene() {
    InstallPlatform();
    Game::RegisterInitScene();
    Game::RegisterGamePlayScene();
    engine::SceneManager::LoadScene(Game::SceneConst::InitScene);
}

engine::Vector2 GamePlayDriver::ScreenAt(float worldX) const {
    engine::Vector3 s = gm->mainCamera->WorldToScreenPoint({worldX, 6.0f, 0});
    return {s.x, s.y};
}

engine::Rect GamePlayDriver::ScreenRect(const engine::Component& ui) {
    // The cast to a reference throws std::bad_cast when the component's transform is not a
    // RectTransform.
    return engine::RectTransformUtility::GetScreenRect(
        dynamic_cast<const engine::RectTransform&>(ui.transform()));
}

void GamePlayDriver::TapScreen(engine::Vector2 screen) {
    input.Tap(screen);
    // Two frames, because the simulated tap releases a frame after it presses.
    StepFrames(2);
}

void GamePlayDriver::TapWorld(engine::Vector3 world) {
    const engine::Vector3 s = gm->mainCamera->WorldToScreenPoint(world);
    TapScreen({s.x, s.y});
}

void GamePlayDriver::Tap(const engine::Component& ui) { TapScreen(ScreenRect(ui).center()); }

// A frame runs after each input, so press, move and release reach the game separately. The press
// always starts at world x 0, whatever the target.
void GamePlayDriver::DropAt(float worldX) {
    input.Press(ScreenAt(0));
    StepFrames(1);
    input.Move(ScreenAt(worldX));
    StepFrames(1);
    input.Release(ScreenAt(worldX));
    StepFrames(1);
}

Game::ItemBase* GamePlayDriver::Held() const { return spawner->TempItem(); }

std::vector<Game::ItemBase*> GamePlayDriver::Board() const {
    std::vector<Game::ItemBase*> out;
    engine::Transform* pool = spawner->ItemPool();
    // Children without an ItemBase are skipped too. The pointers belong to the scene, so fetch the
    // list again after running frames that may merge items.
    for (int i = 0; i < pool->childCount(); ++i)
        if (auto* item = pool->GetChild(i)->gameObject().GetComponent<Game::ItemBase>();
            item && item != Held() && item->canSpawn())
            out.push_back(item);
    return out;
}

bool GamePlayDriver::finished() const { return vars.isFinishGame->Value(); }

}  // namespace testing_support
