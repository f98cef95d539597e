#pragma once
// The stats of one item id as a configuration asset, at "ItemStats/ItemStatsConfig <id>". Authored from
// the same numbers as the item templates (assets/items.json); the templates carry their own copies, so the
// game reads the templates, and these assets are for tools that want the numbers by id. Main thread only.
#include <memory>
#include <vector>

#include "core/Resources.h"
#include "physics/PhysicsMaterial2D.h"
#include "render/Sprite.h"

namespace Game {

class ItemBaseStats : public engine::Asset {
public:
    static constexpr const char* Folder = "ItemStats";
    static constexpr const char* NamePrefix = "ItemStatsConfig ";

    int Id = 0;
    int ScoreMerge = 0;
    engine::PhysicsMaterial2D* physicsMaterial = nullptr;  // owned by Resources
    float Friction = engine::PhysicsMaterial2D::kDefaultFriction;
    float Bounciness = engine::PhysicsMaterial2D::kDefaultBounciness;
    float Mass = 1;
    float Area = 0;
    std::vector<std::shared_ptr<engine::Sprite>> spritesTheme;  // index = theme style
};

}  // namespace Game
