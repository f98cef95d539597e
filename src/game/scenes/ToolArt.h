#pragma once
// The tools' pictures, drawn from code: the hammer that flies to its item, the overlay shown while a tool's
// effect plays, and one icon per tool for the buttons and the panels. Held by Resources at "Tools/Art",
// drawn on first use in an engine run. Main thread only.
#include <array>
#include <memory>

#include "core/Resources.h"
#include "render/Sprite.h"

namespace Game {

class ToolArt : public engine::Asset {
public:
    static constexpr const char* Path = "Tools/Art";
    static constexpr int kIconPixels = 160;  // icons are shown at native size

    // The drawn art; drawn and registered on the first call of a run.
    static ToolArt& Get();

    // About 2.4 world units long, head up; the pivot near the end of the handle, so that it swings.
    std::shared_ptr<engine::Sprite> hammer;
    // A dark veil one world unit square: scale it over the view.
    std::shared_ptr<engine::Sprite> mask;
    // Index = tool - 1: hammer, switch, boom.
    std::array<std::shared_ptr<engine::Sprite>, 3> icons;

private:
    static std::unique_ptr<ToolArt> Draw();
};

}  // namespace Game
