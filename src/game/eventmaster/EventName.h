#pragma once
#include <cstdint>

namespace Game {

// Notifications of the game's event bus. The values are fixed; the gaps are intended.
enum class EventName : int32_t {
    StartGame = 0,
    UpdateScore = 1,
    FinishGame = 2,
    GetItem = 4,
    Replay = 5,
    UseTool = 6,
    EndUseTool = 7,
    UpdateToolAmount = 8,
    CheckFinishGame = 9,
    DeActiveItem = 15,
    ActiveItem = 16,
    ResetInterLoop = 17,
    StopInterLoop = 18,
    ResumeInterLoop = 19,
};

}  // namespace Game
