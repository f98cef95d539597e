#pragma once
// The real "GamePlay" scene, headless and drawing nothing, driven frame by frame with simulated touches.
#include <gtest/gtest.h>

#include <vector>

#include "core/Find.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/SpawnItemController.h"
#include "game/datas/DataController.h"
#include "game/items/ItemBase.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameVariables.h"
#include "input/InputSimulator.h"
#include "render/Camera.h"
#include "render/Platform.h"
#include "support/Fixture.h"

namespace gameplay_test {

class GamePlayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartGame();
    }

    // Installs the platform (input, no drawing) and loads the scene, as the executable does.
    void StartGame(float firstSeconds = 0.2f) {
        engine::PlatformOptions po;
        po.headless = true;
        po.draw = false;
        engine::Platform::Install(po);
        Game::RegisterGamePlayScene();
        engine::SceneManager::LoadScene(Game::SceneConst::GamePlayScene);
        gm = engine::FindObjectOfType<Game::GameManager>();
        ASSERT_NE(gm, nullptr);
        spawner = gm->spawnItemController.Get();
        data = gm->dataController.Get();
        vars = Game::GameVariables::Get();
        Seconds(firstSeconds);  // the first held item comes 0.1 s after the start
    }

    // A fresh engine over the same data folder: what a restart of the application does.
    void RestartApplication(float firstSeconds = 0.2f) {
        engine::Engine::Shutdown();
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 99;
        o.saveDir = dataDir.string();
        engine::Engine::Init(o);
        StartGame(firstSeconds);
    }

    engine::Vector2 ScreenAt(float worldX) const {
        engine::Vector3 s = gm->mainCamera->WorldToScreenPoint({worldX, 6.0f, 0});
        return {s.x, s.y};
    }

    // Presses, aims at `worldX` and releases over a few frames.
    void DropAt(float worldX) {
        input.Press(ScreenAt(0));
        Frames(1);
        input.Move(ScreenAt(worldX));
        Frames(1);
        input.Release(ScreenAt(worldX));
        Frames(1);
    }

    Game::ItemBase* Held() const { return spawner->TempItem(); }

    // The items in the container: the pool's children but the held one and those fading out of a merge.
    std::vector<Game::ItemBase*> Board() const {
        std::vector<Game::ItemBase*> out;
        engine::Transform* pool = spawner->ItemPool();
        for (int i = 0; i < pool->childCount(); ++i)
            if (auto* item = pool->GetChild(i)->gameObject().GetComponent<Game::ItemBase>();
                item && item != Held() && item->canSpawn())
                out.push_back(item);
        return out;
    }

    Game::GameManager* gm = nullptr;
    Game::SpawnItemController* spawner = nullptr;
    Game::DataController* data = nullptr;
    Game::GameVariables vars{};
    engine::InputSimulator input;
};

}  // namespace gameplay_test
