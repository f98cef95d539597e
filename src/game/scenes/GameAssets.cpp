#include "game/scenes/GameAssets.h"

#include <string>
#include <vector>

#include "core/Resources.h"
#include "game/audios/SoundCatalogue.h"
#include "game/scenes/HudArt.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/ItemSettings.h"
#include "game/scenes/MascotArt.h"

namespace Game {

namespace {

// What the workers make; each step writes its own member (or its own sound).
struct Made {
    std::unique_ptr<ItemArt> items;
    std::unique_ptr<MascotArt> mascot;
    std::unique_ptr<HudArt> hud;
    std::vector<std::vector<float>> sounds = std::vector<std::vector<float>>(SoundCatalogue::kCount);
};

// Registers what was made, unless a direct start made it first.
void Upload(Made& made) {
    if (made.items && !ItemArt::Find()) engine::Resources::Add(ItemArt::Path, std::move(made.items));
    if (made.mascot && !MascotArt::Find()) engine::Resources::Add(MascotArt::Path, std::move(made.mascot));
    if (made.hud && !engine::Resources::Load<HudArt>(HudArt::Path)) HudArt::Register(std::move(made.hud));
    if (!engine::Resources::Load<AudioSO>(SoundCatalogue::Path))
        engine::Resources::Add(SoundCatalogue::Path, SoundCatalogue::FromSamples(std::move(made.sounds)));
}

}  // namespace

std::shared_ptr<AssetJob> GameAssets::Job(AssetJob::Polling polling) {
    return std::make_shared<AssetJob>(&GameAssets::Plan, polling);
}

AssetJob::Plan GameAssets::Plan() {
    auto made = std::make_shared<Made>();
    AssetJob::Plan plan;
    // The longest steps first, so that the workers end close together; the music alone takes as long as
    // a set of pictures, hence one step per sound.
    auto sound = [made](int id) {
        return [made, id](const std::stop_token& stop) {
            made->sounds[static_cast<size_t>(id)] = SoundCatalogue::Samples(id, stop);
        };
    };
    plan.steps.push_back([made](const std::stop_token& stop) { made->hud = HudArt::DrawPictures(stop); });
    plan.steps.push_back([made](const std::stop_token& stop) { made->mascot = MascotArt::Draw(stop); });
    plan.steps.push_back(sound(SoundCatalogue::kMusic));
    // Without readable settings there are no items to draw; the scene's builder says why and stops.
    std::string error;
    if (auto settings = ItemSettings::Load(error))
        plan.steps.push_back([made, settings = *settings](const std::stop_token& stop) {
            made->items = ItemArt::Draw(settings, stop);
        });
    for (int id = 0; id < SoundCatalogue::kCount; ++id)
        if (id != SoundCatalogue::kMusic) plan.steps.push_back(sound(id));
    plan.upload = [made] { Upload(*made); };
    return plan;
}

}  // namespace Game
