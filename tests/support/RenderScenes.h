#pragma once
// The frames that bench/render times and the render tests hash: the board full of item sprites with
// running particle effects, and a menu screen of screen-space panels over an opaque backdrop. Both draw
// with whatever device Graphics has; the engine must be initialised with the platform installed.
#include <memory>

#include "render/Texture.h"

namespace testing_support {

// A scene with a camera, `items` rotated, translucent item sprites (eleven looks as the game makes them)
// and `effects` looping particle effects. Run about 60 frames for the effects to reach their steady state.
void BuildBoard(int items, int effects);

// A full-screen opaque copy of a backdrop, then twelve rounded panels drawn one texel to one pixel,
// untinted, with alpha.
class MenuScreen {
public:
    MenuScreen();
    // Draws the screen into Graphics::frame().
    void Draw() const;

private:
    std::shared_ptr<engine::Texture2D> backdrop_, panel_;
};

}  // namespace testing_support
