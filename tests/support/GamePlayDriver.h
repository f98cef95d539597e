#pragma once
// The real "GamePlay" scene, headless and drawing nothing, driven frame by frame with simulated touches:
// what the end-to-end tests and the game's benchmarks both play. Needs an initialised engine; one at a
// time (the engine is global).
#include <vector>

#include "core/Math.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/SpawnItemController.h"
#include "game/datas/DataController.h"
#include "game/items/ItemBase.h"
#include "game/scenes/GameVariables.h"
#include "input/InputSimulator.h"

namespace testing_support {

class GamePlayDriver {
public:
    // Installs the platform (input; drawing when `draw` is set) and loads the scene, as the executable
    // does. False when the scene came up without its game manager or spawner.
    bool Start();
    // Installs the platform as Start does and loads the loading scene ("Init"), which gives way to
    // "GamePlay" as the executable's first scene does. No frame is run yet.
    void StartThroughLoadingScene();

    engine::Vector2 ScreenAt(float worldX) const;

    // Presses, aims at `worldX` and releases over three frames, as a player's quick drop.
    void DropAt(float worldX);

    Game::ItemBase* Held() const;

    // The items in the container: the pool's children but the held one and those fading out of a merge.
    std::vector<Game::ItemBase*> Board() const;

    bool finished() const;

    bool draw = false;  // frames drawn by the software device, for tests that read pixels
    Game::GameManager* gm = nullptr;
    Game::SpawnItemController* spawner = nullptr;
    Game::DataController* data = nullptr;
    Game::GameVariables vars{};
    engine::InputSimulator input;

private:
    void InstallPlatform() const;
};

}  // namespace testing_support
