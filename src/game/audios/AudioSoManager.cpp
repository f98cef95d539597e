/*
 * Turns sound ids into calls on the audio player. Playing and stopping first resolve the id
 * through GetAudioClipById, which warns and returns null when there is no usable entry, and the
 * call then ends there. The channel switches skip the catalogue and pass a volume in decibels. The
 * object holds no data of its own; Instance obtains it through Setup.
 */
#include "game/audios/AudioSoManager.h"

#include <memory>
#include <string>

#include "core/Log.h"
#include "game/wrappers/ResourcesWrapper.h"
#include "wuxlib/audio/AudioPlayer.h"

namespace Game {

AudioSoManager* AudioSoManager::Instance() { return instance.Get(&Setup); }

AudioSoManager* AudioSoManager::Setup() {
    if (auto* authored = engine::Resources::Load<AudioSoManager>(AssetName)) return authored;
    // It carries no data, so a fresh one serves as well as an authored one.
    return engine::Resources::Add(AssetName, std::make_unique<AudioSoManager>());
}

const AudioS* AudioSoManager::GetAudioClipById(int id) const {
    const AudioSO* catalogue = ResourcesWrapper::LoadAudio();
    if (!catalogue) {
        engine::Log::Warning("No sound catalogue at \"Audios/Audio\": sound " + std::to_string(id) +
                             " not played");
        return nullptr;
    }
    const AudioS* entry = catalogue->GetAudioClipById(id);
    if (!entry || !entry->clip)
        engine::Log::Warning("No sound of id " + std::to_string(id) + " in the catalogue");
    // An entry without a clip counts as missing, so callers may use the clip unchecked, as
    // StopSoundById does when it dereferences it.
    return entry && entry->clip ? entry : nullptr;
}

void AudioSoManager::PlaySoundById(int id, bool loop) const {
    if (const AudioS* e = GetAudioClipById(id))
        WUXLib::AudioPlayer::Instance()->PlaySound(e->clip, e->Volumn, loop);
}

void AudioSoManager::PlayMusicById(int id, bool loop) const {
    if (const AudioS* e = GetAudioClipById(id))
        WUXLib::AudioPlayer::Instance()->PlayMusic(e->clip, e->Volumn, loop);
}

void AudioSoManager::StopSoundById(int id) const {
    if (const AudioS* e = GetAudioClipById(id)) WUXLib::AudioPlayer::Instance()->StopSound(*e->clip);
}

void AudioSoManager::StopMusics(bool isStop) const {
    // Only the volume is changed here: 0 dB is an amplitude factor of 1, -80 dB one of 10^(-80/20)
    // = 0.0001.
    OnChangeMusicScale(isStop ? kOnDecibels : kOffDecibels);
}
void AudioSoManager::StopSounds(bool isStop) const {
    OnChangeSoundScale(isStop ? kOnDecibels : kOffDecibels);
}
void AudioSoManager::OnChangeMusicScale(float scale) const {
    WUXLib::AudioPlayer::Instance()->ChangeMusicVol(scale);
}
void AudioSoManager::OnChangeSoundScale(float scale) const {
    WUXLib::AudioPlayer::Instance()->ChangeSoundVol(scale);
}

}  // namespace Game
