#pragma once
// The loading scene's pictures, drawn from code and small so that its first frame comes quickly: the
// mascot's two loops (a bounce and a blink of dots), the bars' track and fill, and the step lamps. They
// are needed for that first frame, so DrawPictures waits for them, but draws their pixels on worker threads.
// Main thread only.
#include <memory>
#include <vector>

#include "render/Sprite.h"

namespace Game::LoadingArt {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

struct Pictures {
    Sprites mascotBounce;  // eight frames: squash, stretch, back
    Sprites dots;          // six frames: three dots lighting one after another
    std::shared_ptr<engine::Sprite> barTrack;
    std::shared_ptr<engine::Sprite> barFill;
    std::shared_ptr<engine::Sprite> lamp;
};

Pictures DrawPictures();

}  // namespace Game::LoadingArt
