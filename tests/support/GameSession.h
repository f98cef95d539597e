#pragma once
// The real "GamePlay" scene started headless over a fresh data folder, with an engine of its own: what
// the executable does at start, for the game's benchmarks. One session at a time (the engine is global).
#include <cstdint>

#include "support/GamePlayDriver.h"
#include "support/HeadlessRun.h"

namespace testing_support {

class GameSession : public GamePlayDriver {
public:
    explicit GameSession(uint32_t seed = 7);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the scene came up without its game manager or spawner (the numbers would mean nothing).
    bool ready() const { return _ready; }

private:
    HeadlessRun _run;
    bool _ready = false;
};

}  // namespace testing_support
