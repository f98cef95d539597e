#pragma once
// The "Init" scene, the first of the game, as an editor would have laid it out: the persistent services,
// the title and the mascot's animation, the two bars and the step lamps, and the loader with its four
// gates, which load "GamePlay" behind it and let it replace this scene once every gate is open.
namespace Game {

void RegisterInitScene();

}  // namespace Game
