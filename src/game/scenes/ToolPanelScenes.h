#pragma once
// The scenes of the tool panel ("ToolPanel") and the timed tool offer ("InterToolPanel"), as an editor
// would have laid them out over the game.
namespace Game {

// Registers both builders with the scene manager.
void RegisterToolPanelScenes();

}  // namespace Game
