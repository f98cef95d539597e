#pragma once
// The "GamePlay" scene, as an editor would have laid it out: camera, container with floor, walls, lid and
// danger line, item pool and spawner, mascot, score and next-item preview, particle player, and the game
// manager wired to the shared variables.
namespace Game {

// Registers the scene's builder (and the templates it needs) with the scene manager.
void RegisterGamePlayScene();

// Container layout in world units (the item pool sits at the origin).
namespace Layout {
inline constexpr float kCameraSize = 9.6f;  // the least half height the camera shows
inline constexpr float kFloorY = -6.9f;     // top of the floor
inline constexpr float kLidY = 4.25f;       // the lid's centre, under the held item
inline constexpr float kDangerY = 4.0f;     // the danger line (the item numbers are calibrated to it)
inline constexpr float kWallThickness = 0.5f;
// The camera's half height for a screen of `aspect` (width over height): enough to show the container's
// whole width, walls and a small margin included, and never less than kCameraSize.
float CameraSizeFor(float aspect);
}  // namespace Layout

}  // namespace Game
