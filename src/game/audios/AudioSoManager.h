#pragma once
// The game's sound facade: plays and stops sounds by id from the catalogue at "Audios/Audio" on the
// audio player, and switches the sound and music channels on and off through their mixer volumes.
//
//   Game::AudioSoManager::Instance()->PlaySoundById(3, false);
//
// An id outside the catalogue, or a missing catalogue, plays nothing and logs a warning. Main thread only.
#include <cstdint>

#include "core/Resources.h"
#include "game/so/AudioSO.h"

namespace Game {

class AudioSoManager : public engine::Asset {
public:
    static constexpr const char* AssetName = "Audio Manager";
    static constexpr float kOnDecibels = 0;
    static constexpr float kOffDecibels = -80;

    // The asset at "Audio Manager"; made when none was authored. Never null.
    static AudioSoManager* Instance();

    // The catalogue's entry of `id`, or null.
    const AudioS* GetAudioClipById(int id) const;
    // At the entry's volume, with no stop-all, no callback, no ignore-if-playing and no stacking, so a
    // sound that is playing restarts.
    void PlaySoundById(int id, bool loop) const;
    void PlayMusicById(int id, bool loop) const;
    void StopSoundById(int id) const;
    // true: audible (0 dB); false: silent (-80 dB). Callers pass the IsMusic / IsSound settings.
    void StopMusics(bool isStop) const;
    void StopSounds(bool isStop) const;
    // Volumes in decibels, for wiring to a float event.
    void OnChangeMusicScale(float scale) const;
    void OnChangeSoundScale(float scale) const;

private:
    static AudioSoManager* Setup();
    static inline engine::KeptAsset<AudioSoManager> instance;
};

}  // namespace Game
