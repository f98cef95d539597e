/*
 * Turns the item numbers into registered assets and hands them back as lists for the scene to
 * wire. Register goes in order of dependence: pictures first, then for each id the material, the
 * template that uses it and the stats, then the effects with their catalogue, and last the mascot.
 * The three getters rebuild the same keys from path and index, so a change to a key must be made
 * on both sides. Resources owns what is added, and the code passes on the plain pointers that Add
 * returns.
 */
#include "game/scenes/ItemAssets.h"

#include <string>

#include "game/scenes/ItemArt.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/MascotArt.h"
#include "game/scenes/MascotTemplates.h"
#include "game/scenes/ParticleEffects.h"
#include "game/so/ItemBaseStats.h"
#include "game/so/ParticleSO.h"
#include "physics/PhysicsMaterial2D.h"
#include "render/Sprite.h"

namespace Game {

bool ItemAssets::Register(Kelbo::BoolVariable* isFinishGame) {
    // Read before anything is added, so a failed reading leaves Resources untouched.
    auto settings = ItemSettings::Load();
    if (!settings) return false;
    Register(*settings, isFinishGame);
    return true;
}

void ItemAssets::Register(const ItemSettings& settings, Kelbo::BoolVariable* isFinishGame) {
    // The pictures may have been drawn already, while the loading scene showed.
    ItemArt* art = ItemArt::Find();
    // Draws on the spot if no art is registered yet. No stop token is passed, so Draw cannot
    // return null here.
    if (!art) art = engine::Resources::Add(ItemArt::Path, ItemArt::Draw(settings));
    for (int id = 0; id < ItemSettings::kItemCount; ++id) {
        const ItemNumbers& numbers = settings.items[static_cast<size_t>(id)];
        const std::string key = std::to_string(id);
        // Added before the template and the stats, since both keep this plain pointer. The two
        // share one material per id, so a change to it shows in both.
        auto* material = engine::Resources::Add(
            MaterialPath + key,
            std::make_unique<engine::PhysicsMaterial2D>(numbers.friction, numbers.bounciness));
        engine::Resources::Add(ItemPath + key,
                               ItemTemplates::Build(id, numbers, *art, material, isFinishGame));

        auto stats = std::make_unique<ItemBaseStats>();
        stats->Id = id;
        stats->ScoreMerge = numbers.itemScore;
        stats->physicsMaterial = material;
        stats->Friction = numbers.friction;
        stats->Bounciness = numbers.bounciness;
        stats->Mass = numbers.mass;
        stats->Area = numbers.area;
        // A list of one sprite, the same shared one that the template shows.
        stats->spritesTheme = {art->items[static_cast<size_t>(id)]};
        engine::Resources::Add(std::string(ItemBaseStats::Folder) + "/" + ItemBaseStats::NamePrefix + key,
                               std::move(stats));
    }
    // Effects are numbered by their place in the list. That number is both the end of the key and
    // the index in the catalogue, so reordering them changes what each number means.
    auto effects = ParticleEffects::Build(settings);
    auto catalogue = std::make_unique<ParticleSO>();
    for (size_t n = 0; n < effects.size(); ++n)
        catalogue->particleObjs.push_back(
            engine::Resources::Add(EffectPath + std::to_string(n), std::move(effects[n])));
    // Added after the loop because the move gives up the catalogue; by then it points to every
    // effect.
    engine::Resources::Add(ParticleSO::AssetName, std::move(catalogue));

    MascotArt* mascot = MascotArt::Find();
    // Like the item art, the mascot's pictures are drawn only if none are registered. Both
    // templates below are built from the same set.
    if (!mascot) mascot = engine::Resources::Add(MascotArt::Path, MascotArt::Draw());
    engine::Resources::Add(MascotTemplates::MascotPath, MascotTemplates::Mascot(*mascot));
    engine::Resources::Add(MascotTemplates::CelebrationPath, MascotTemplates::Celebration(*mascot));
}

std::vector<const engine::Prefab*> ItemAssets::ItemTemplates() {
    std::vector<const engine::Prefab*> out;
    // Goes by id, so that the index in the list is the item's id; an asset not found would leave a
    // null in its place without shifting the rest.
    for (int id = 0; id < ItemSettings::kItemCount; ++id)
        out.push_back(engine::Resources::Load<engine::Prefab>(ItemPath + std::to_string(id)));
    return out;
}

std::vector<std::shared_ptr<engine::Sprite>> ItemAssets::PreviewSprites() {
    const ItemArt* art = ItemArt::Find();
    // Returns kPreviewCount empty pointers instead of an empty list, so callers can index it the
    // same way in both cases.
    if (!art) return std::vector<std::shared_ptr<engine::Sprite>>(ItemArt::kPreviewCount);
    return {art->previews.begin(), art->previews.end()};
}

std::vector<const engine::Prefab*> ItemAssets::ParticleTemplates() {
    std::vector<const engine::Prefab*> out;
    // Counts to kCount, whereas Register counts the effects it was given; the two must agree for
    // the list to be complete.
    for (int n = 0; n < ParticleEffects::kCount; ++n)
        out.push_back(engine::Resources::Load<engine::Prefab>(EffectPath + std::to_string(n)));
    return out;
}

}  // namespace Game
