#pragma once
// The game scene's tool objects, as an editor would have laid them out: the tool controller with its
// hammer picture and effect overlay, and the play-time countdown that opens the timed tool offer. The HUD
// wires the tool buttons and their amount texts to the controller it is given.
namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Game {

class CountDownTimeInterLoop;
class ToolController;
struct GameVariables;

struct ToolObjects {
    ToolController* toolController;
    CountDownTimeInterLoop* countdown;

    // Builds them under a root "Tools" at the world origin.
    static ToolObjects Build(const GameVariables& vars, engine::Transform* itemPool, engine::Camera* camera);
};

}  // namespace Game
