#pragma once
// The real "GamePlay" scene started headless, drawing nothing, over a fresh data folder: what the
// executable does at start, for the game's benchmarks. One session at a time (the engine is global).
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "core/Engine.h"
#include "core/Find.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/SpawnItemController.h"
#include "game/items/ItemBase.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameVariables.h"
#include "input/InputSimulator.h"
#include "render/Camera.h"
#include "render/Platform.h"

namespace game_bench {

inline constexpr float kDt = 1.0f / 60;

// A folder of its own under the system's temporary folder, removed with everything in it.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("pibo-bench-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

class GameSession {
public:
    explicit GameSession(uint32_t seed = 7) {
        engine::Log::SetLevel(engine::LogLevel::Error);  // the scene's info lines are not what is measured
        engine::EngineOptions o;
        o.headless = true;
        o.seed = seed;
        o.saveDir = dir.path.string();
        engine::Engine::Init(o);
        engine::PlatformOptions po;
        po.headless = true;
        po.draw = false;
        engine::Platform::Install(po);
        Game::RegisterGamePlayScene();
        engine::SceneManager::LoadScene(Game::SceneConst::GamePlayScene);
        gm = engine::FindObjectOfType<Game::GameManager>();
        spawner = gm ? gm->spawnItemController.Get() : nullptr;
        vars = Game::GameVariables::Get();
    }
    ~GameSession() {
        engine::Engine::Shutdown();
        engine::Log::SetLevel(previousLevel);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the scene came up without its game manager or spawner (the numbers would mean nothing).
    bool ready() const { return gm && spawner; }

    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(kDt);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    engine::Vector2 ScreenAt(float worldX) const {
        engine::Vector3 s = gm->mainCamera->WorldToScreenPoint({worldX, 6.0f, 0});
        return {s.x, s.y};
    }

    // Presses, aims at `worldX` and releases over three frames, as a player's quick drop.
    void DropAt(float worldX) {
        input.Press(ScreenAt(0));
        Frames(1);
        input.Move(ScreenAt(worldX));
        Frames(1);
        input.Release(ScreenAt(worldX));
        Frames(1);
    }

    bool finished() const { return vars.isFinishGame->Value(); }

    engine::LogLevel previousLevel = engine::Log::level();
    TempDir dir;
    Game::GameManager* gm = nullptr;
    Game::SpawnItemController* spawner = nullptr;
    Game::GameVariables vars{};
    engine::InputSimulator input;
};

}  // namespace game_bench
