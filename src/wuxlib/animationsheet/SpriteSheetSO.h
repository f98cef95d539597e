#pragma once
// A sprite sequence as a configuration asset, for the sprite-sheet animator. Main thread only.
#include <memory>
#include <vector>

#include "core/Resources.h"
#include "render/Sprite.h"

namespace WUXLib {

class SpriteSheetSO : public engine::Asset {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    Sprites listSprites;

    const Sprites& ListSprites() const { return listSprites; }
    void SetListSprites(Sprites sprites) { listSprites = std::move(sprites); }
    // A new sequence with the sprites in reverse order.
    Sprites ReverseList() const { return Sprites(listSprites.rbegin(), listSprites.rend()); }
};

}  // namespace WUXLib
