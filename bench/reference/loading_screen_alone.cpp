// A reference for the start-up benchmark: the game's own start, headless, to the loading screen's first
// frame and out, as `pibo --headless --frames 1 --save-dir DIR` makes it, but with the game scene's asset
// work taken out, so that its exit has no worker to wait for.
//
//   ref_loading_screen_alone DIR
#include <cstdio>
#include <string>

#include "core/Application.h"
#include "core/Engine.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/InitScene.h"
#include "game/scenes/ItemSettings.h"
#include "physics/Physics2D.h"
#include "render/Platform.h"
#include "save/FolderLock.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ref_loading_screen_alone SAVE_DIR\n");
        return 2;
    }
    Game::RegisterInitScene();
    Game::RegisterGamePlayScene();
    engine::SceneManager::SetPreload(Game::SceneConst::GamePlayScene, nullptr);  // the one difference

    engine::Application::SetPersistentDataPath(argv[1]);
    engine::FolderLock folderLock;
    std::string error;
    if (!folderLock.Lock(engine::Application::persistentDataPath(), error) ||
        !Game::ItemSettings::Load(error)) {
        std::fprintf(stderr, "ref_loading_screen_alone: %s\n", error.c_str());
        return 1;
    }
    engine::EngineOptions eo;
    eo.headless = true;
    eo.saveDir = argv[1];
    engine::Engine::Init(eo);
    engine::PlatformOptions po;
    po.headless = true;
    po.draw = false;
    engine::Platform::Install(po);
    engine::Physics2D::Install();
    engine::SceneManager::LoadScene(Game::SceneConst::InitScene);
    engine::Engine::Run(1);
    engine::Engine::Shutdown();
    return 0;
}
