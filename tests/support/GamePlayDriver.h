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
#include "ui/Screen.h"

namespace engine {
class Component;
}

namespace testing_support {

class GamePlayDriver {
public:
    // Installs the platform (input; drawing when `draw` is set) and loads the scene, as the executable
    // does. False when the scene came up without its game manager or spawner.
    bool Start();
    // Installs the platform as Start does and loads the loading scene ("Init"), which gives way to
    // "GamePlay" as the executable's first scene does. No frame is run yet.
    void StartThroughLoadingScene();

    // Registers every scene of the executable's list, so the panels the game opens over the board (tools,
    // menu, game over, rating) can load.
    static void RegisterPanelScenes();

    engine::Vector2 ScreenAt(float worldX) const;
    // A UI element's rectangle on the screen, in pixels.
    static engine::Rect ScreenRect(const engine::Component& ui);

    // Taps (press, then release a frame later) and lets two frames run.
    void TapScreen(engine::Vector2 screen);
    void TapWorld(engine::Vector3 world);
    // At the centre of a UI element.
    void Tap(const engine::Component& ui);

    // Presses, aims at `worldX` and releases over three frames, as a player's quick drop.
    void DropAt(float worldX);

    Game::ItemBase* Held() const;

    // The items in the container: the pool's children but the held one and those fading out of a merge.
    std::vector<Game::ItemBase*> Board() const;

    bool finished() const;

    bool draw = false;  // frames drawn by the software device, for tests that read pixels
    int width = engine::Screen::kDefaultWidth, height = engine::Screen::kDefaultHeight;  // the screen
    engine::SafeAreaInsets safeArea{};  // of a phone's notch and system bars
    Game::GameManager* gm = nullptr;
    Game::SpawnItemController* spawner = nullptr;
    Game::DataController* data = nullptr;
    Game::GameVariables vars{};
    engine::InputSimulator input;

private:
    void InstallPlatform() const;
};

}  // namespace testing_support
