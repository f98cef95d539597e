#pragma once
// The game's particle effects, built in code. Every effect plays once on creation and destroys its copy
// when its last particle is gone. Numbers (the index in the list):
//   0-9   merge into id 1-10: a pop of dots in the new item's colour and a few white stars
//   10    the boom's explosion (played turned up, rotation (-90, 0, 0))
//   11-21 the hammer's hit on id 0-10: shards of the item's colour (turned up, played at scale 3)
//   22    the switch: a short swirl of sparkles under the carried item
// Main thread only.
#include <memory>
#include <vector>

#include "core/Resources.h"
#include "game/scenes/ItemSettings.h"

namespace Game {

class ParticleEffects {
public:
    static constexpr int kMergeFirst = 0;  // + new id - 1
    static constexpr int kBoom = 10;
    static constexpr int kHammerFirst = 11;  // + item id
    static constexpr int kSwitch = 22;
    static constexpr int kCount = 23;
    static constexpr int kSortingOrder = 5;

    // The effect templates, index = effect number.
    static std::vector<std::unique_ptr<engine::Prefab>> Build(const ItemSettings& settings);
};

}  // namespace Game
