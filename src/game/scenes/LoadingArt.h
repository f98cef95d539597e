#pragma once
// The loading scene's pictures, drawn from code and small so that its first frame comes quickly: the
// mascot's two loops (a bounce and a blink of dots), the bars' track and fill, and the step lamps.
#include <memory>
#include <vector>

#include "render/Sprite.h"

namespace Game::LoadingArt {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

Sprites MascotBounce();  // eight frames: squash, stretch, back
Sprites Dots();          // six frames: three dots lighting one after another
std::shared_ptr<engine::Sprite> BarTrack();
std::shared_ptr<engine::Sprite> BarFill();
std::shared_ptr<engine::Sprite> Lamp();

}  // namespace Game::LoadingArt
