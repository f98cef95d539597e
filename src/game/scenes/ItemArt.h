#pragma once
// The items' pictures, drawn from code: eleven round faces along a warm-to-cool run of colours (each with a
// darker rim and a soft highlight), their next-item previews, the aiming guide, the tools' target marker
// and hint, and the danger-line warning. Held by Resources at "Items/Art" once drawn; sprites are shared,
// so renderers keep what they show alive. Main thread only, but for Draw.
#include <array>
#include <memory>
#include <stop_token>

#include "core/Math.h"
#include "core/Resources.h"
#include "game/scenes/ItemSettings.h"
#include "render/Sprite.h"

namespace Game {

class ItemArt : public engine::Asset {
public:
    static constexpr const char* Path = "Items/Art";
    static constexpr int kItemCount = ItemSettings::kItemCount;
    static constexpr int kPreviewCount = 5;
    // The items' own scale: the switch tool lifts an item to 1 and sets it back to this.
    static constexpr float kItemScale = 0.7f;
    static constexpr float kItemPixelsPerUnit = 72;  // texture pixels per world unit as shown

    // The colour of item `id` (clamped to 0..10).
    static engine::Color ItemColor(int id);
    // Draws every picture for items of the given radii (world units, as shown). Touches no engine
    // object, so any thread may call it. Null once `stop` is requested: it looks between pictures.
    static std::unique_ptr<ItemArt> Draw(const ItemSettings& settings, const std::stop_token& stop = {});
    // The drawn art, or null before Draw's result was registered.
    static ItemArt* Find();

    // Index = id. Sized for an object of scale kItemScale, so that the item shows its radius.
    std::array<std::shared_ptr<engine::Sprite>, kItemCount> items;
    // Index = id 0..4, for a UI image at native size.
    std::array<std::shared_ptr<engine::Sprite>, kPreviewCount> previews;
    // Dashed line hanging from its top (the item's centre) down past the container's floor.
    std::shared_ptr<engine::Sprite> guide;
    // A ring with four ticks, one world unit across at scale 1.
    std::shared_ptr<engine::Sprite> target;
    // A soft glow, one world unit across at scale 1.
    std::shared_ptr<engine::Sprite> hint;
    // The dashed red line across the container, centred.
    std::shared_ptr<engine::Sprite> warningLine;
};

}  // namespace Game
