#pragma once
// The analytics and remote-configuration objects, as an editor would have placed them: the services'
// start-up with, below it, the analytics gate and the game's two senders (rounds, ads) bound to the round
// events and the ad result events, and the remote-configuration manager with one remote value per tunable
// shared variable ("tool_offer_countdown", "inter_block_duration"). Made once, it lives for the whole run.
namespace Game {

// Builds the tree unless it exists already. Main thread; after the ad manager (it reads the block duration).
void EnsureFirebase();

}  // namespace Game
