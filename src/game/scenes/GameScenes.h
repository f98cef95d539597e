#pragma once
// The game's scene list: every scene the game can open, registered with the scene manager. The executable
// and the game's benchmarks both register through it.
namespace Game {

void RegisterGameScenes();

}  // namespace Game
