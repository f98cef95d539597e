#pragma once
// Vibrations of the game, all gated by the player's vibration setting (the saved IsVibrate, read at each
// request): merges of large items, tool hits, switching vibration on, and the end of a round alike.
//
//   Game::VibrationController::OnVibration(200, 4, false);  // the round ends
//
// Main thread only.
namespace Game {

class VibrationController {
public:
    // Vibrates for `milisecond` ms at `amplitude` while the setting is on, first cancelling a running
    // vibration when `calcel`; otherwise does nothing.
    static void OnVibration(int milisecond, int amplitude, bool calcel);
    static void CancelVibration();
};

}  // namespace Game
