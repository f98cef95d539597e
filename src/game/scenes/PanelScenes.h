#pragma once
// The panels opened over the game, each a scene with its own canvas over the heads-up display and a
// backdrop that takes every touch meant for what lies below:
//   "GameOver"     the captured board, the round's score and the replay button
//   "RatingScene"  five stars, "later" and submit; over the game-over panel
namespace Game {

namespace PanelOrder {
inline constexpr int kGameOver = 10;
inline constexpr int kRating = 20;
}  // namespace PanelOrder

void RegisterGameOverScene();
void RegisterRatingScene();

}  // namespace Game
