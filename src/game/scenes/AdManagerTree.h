#pragma once
// The ad manager's object tree, as an editor would have placed it: the manager, one network entry per
// network, and under each entry every ad object that network serves, wired to the game's ad result events
// and banner size. assets/ads.json says which networks start in which order, which object serves each
// format, the block durations and the views' anchors. Made once, it lives for the whole run.
namespace Game {

// Builds the tree unless a manager exists already. Main thread.
void EnsureAdManager();

}  // namespace Game
