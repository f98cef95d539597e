/*
 * Builds the audio assets in code and files each under its Resources path. The mixers come first
 * because the player template's builder captures their pointers and gives them to each player it
 * sets up. Ownership of every asset passes to Resources, so the pointers used here are borrowed.
 */
#include "game/audios/AudioAssets.h"

#include <memory>

#include "audio/AudioMixer.h"
#include "core/GameObject.h"
#include "core/Resources.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/SoundCatalogue.h"
#include "wuxlib/audio/AudioPlayer.h"

namespace Game {

namespace {
// Returns the group and hands the mixer back through the reference. The group is made before the
// parameter, which is exposed for that group.
engine::AudioMixerGroup* AddMixer(const char* path, const char* group, const char* parameter,
                                  engine::AudioMixer*& mixer) {
    mixer = engine::Resources::Add(path, std::make_unique<engine::AudioMixer>());
    engine::AudioMixerGroup* g = mixer->AddGroup(group);
    mixer->ExposeParameter(parameter, g);
    return g;
}
}  // namespace

void AudioAssets::Register() {
    engine::AudioMixer *soundMixer = nullptr, *musicMixer = nullptr;
    engine::AudioMixerGroup* soundGroup = AddMixer("Mixers/Sound", "Sound", "SoundVol", soundMixer);
    engine::AudioMixerGroup* musicGroup = AddMixer("Mixers/Music", "Music", "MusicVol", musicMixer);
    engine::Resources::Add(WUXLib::AudioPlayer::TemplatePath,
                           std::make_unique<engine::Prefab>("Audio player", [=](engine::GameObject& go) {
                               auto* player = go.AddComponent<WUXLib::AudioPlayer>();
                               // Sound is at index 0 and music at index 1 in both lists, so a
                               // mixer and its group share an index.
                               player->audioMixer = {soundMixer, musicMixer};
                               player->audioMixerGroups = {soundGroup, musicGroup};
                           }));
    engine::Resources::Add(WUXLib::AudioSetting::AssetName, std::make_unique<WUXLib::AudioSetting>());
    // The loading scene may have made the catalogue already, while its bars moved.
    if (!engine::Resources::Load<AudioSO>(SoundCatalogue::Path))
        engine::Resources::Add(SoundCatalogue::Path, SoundCatalogue::Build());
    engine::Resources::Add(AudioSoManager::AssetName, std::make_unique<AudioSoManager>());
}

}  // namespace Game
