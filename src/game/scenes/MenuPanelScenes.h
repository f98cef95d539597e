#pragma once
// The scenes the heads-up display's menu opens over the game, as an editor would have laid them out: the
// records panel ("Record"), the settings panel ("Setting") and the merge tutorial ("MergeTut").
namespace Game {

// Registers the three builders with the scene manager.
void RegisterMenuPanelScenes();

}  // namespace Game
