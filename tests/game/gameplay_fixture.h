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
#include "support/GamePlayDriver.h"

namespace gameplay_test {

class GamePlayTest : public testing_support::EngineTest, protected testing_support::GamePlayDriver {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartGame();
    }

    // Installs the platform and loads the scene, then plays `firstSeconds` (the first held item comes
    // 0.1 s after the start).
    void StartGame(float firstSeconds = 0.2f) {
        ASSERT_TRUE(Start());
        Seconds(firstSeconds);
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

    // Ends the round with an item that has watched the danger line long enough, lifted into it.
    void FinishRound() {
        Game::ItemBase* item = spawner->SpawnItem({-3, -5, 0}, 4, {}, true);
        Seconds(2.5f);
        item->transform().SetPosition({-3, Game::Layout::kDangerY, 0});
        Frames(3);
    }
};

}  // namespace gameplay_test
