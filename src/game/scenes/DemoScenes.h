#pragma once
// The library's two demonstrations as scenes of their own, for `--scene`: dragging sprites ("DemoDrag")
// and painting with brushes ("DemoDraw"). The game itself never opens them.
namespace Game {

inline constexpr const char* DemoDragScene = "DemoDrag";
inline constexpr const char* DemoDrawScene = "DemoDraw";

void RegisterDemoScenes();

}  // namespace Game
