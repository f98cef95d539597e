#pragma once
// Registers everything the game's items, effects and mascot need as Resources assets, drawn and built in
// code from the numbers of assets/items.json:
//   "Items/Art"                       the items' pictures, previews, guide, marker, warning line (ItemArt)
//   "Items/Material <id>"             each template's physics material (friction, bounciness)
//   "Items/Item <id>"                 the eleven item templates (ItemTemplates)
//   "ItemStats/ItemStatsConfig <id>"  each id's stats (ItemBaseStats)
//   "Particles/Effect <n>"            the 23 effect templates (ParticleEffects)
//   "Particle"                        the same effects as a pooled catalogue (ParticleSO)
//   "Mascot/Art", "Mascot/Mascot", "Mascot/Celebration"  the mascot (MascotArt, MascotTemplates)
//
//   Game::ItemAssets::Register(isFinishGameVariable);
//   spawner->itemFr = Game::ItemAssets::ItemTemplates();
//   spawner->sprites = Game::ItemAssets::PreviewSprites();
//   particles->par = Game::ItemAssets::ParticleTemplates();
//
// Call once after Engine::Init (Engine::Shutdown clears Resources; register again after the next Init).
// Main thread only.
#include <memory>
#include <vector>

#include "core/Resources.h"
#include "game/scenes/ItemSettings.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Sprite;
}

namespace Game {

class ItemAssets {
public:
    static constexpr const char* ItemPath = "Items/Item ";
    static constexpr const char* MaterialPath = "Items/Material ";
    static constexpr const char* EffectPath = "Particles/Effect ";

    // Reads assets/items.json and registers from it; false (logged) when the file cannot be read, in
    // which case nothing is registered.
    static bool Register(Kelbo::BoolVariable* isFinishGame);
    // The items' copies read the round-over flag from `isFinishGame` (owned by Resources; null: never over).
    static void Register(const ItemSettings& settings, Kelbo::BoolVariable* isFinishGame);

    // What the scene wires, from the registered assets (null entries before Register).
    static std::vector<const engine::Prefab*> ItemTemplates();
    static std::vector<std::shared_ptr<engine::Sprite>> PreviewSprites();
    static std::vector<const engine::Prefab*> ParticleTemplates();
};

}  // namespace Game
