#pragma once
// The pictures of the panels opened over the game, drawn from code once per run: the card, wide buttons,
// the replay button, the frame of the board's picture and the rating stars. Held by Resources at
// "Panels/Art" once drawn. Main thread only.
#include <memory>

#include "core/Resources.h"
#include "render/Sprite.h"

namespace Game {

class PanelArt : public engine::Asset {
public:
    static constexpr const char* Path = "Panels/Art";

    // The drawn art, registered on first use in each engine run.
    static PanelArt* Get();

    std::shared_ptr<engine::Sprite> backdrop;    // one white texel, tinted by its image
    std::shared_ptr<engine::Sprite> card;        // 600 x 900
    std::shared_ptr<engine::Sprite> wideButton;  // 320 x 104
    std::shared_ptr<engine::Sprite> replay;      // a round button with a turning arrow
    std::shared_ptr<engine::Sprite> frame;       // 480 x 480, behind the board's picture
    std::shared_ptr<engine::Sprite> starOn, starOff;

private:
    static std::unique_ptr<PanelArt> Draw();
};

}  // namespace Game
