#pragma once
// The run's one audio player: sounds and music on a pool of audio-source channels, sent to the sound or
// the music mixer group, with the two volumes set in decibels through the mixers' exposed parameters
// "SoundVol" and "MusicVol".
//
// Made on first use of Instance() from the template at "Audio player" (a copy under the persistent host
// DDOL, so it survives scene loads); never destroyed by the game. When a scene transition is about to
// leave a scene it stops the sounds and the music as the asset "Audio setting" says.
// Clips are compared by name: two clips of the same name count as the same sound. A stopped channel never
// calls its onDone. Main thread only; onDone runs inside the player's completion routine and may play again.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "core/Component.h"
#include "core/Object.h"
#include "core/Resources.h"
#include "core/Routine.h"
#include "wuxlib/common/Callback.h"

namespace WUXLib {

// One pooled channel: free (no clip, no group) or playing.
class Audio {
public:
    explicit Audio(engine::AudioSource* source) : source(source) {}
    engine::AudioSource* Source() const { return source; }
    // The completion wait of the channel's last non-looped play.
    engine::RoutineHandle Corou() const { return corou; }
    // The name of the clip on the source; empty when it has none.
    const std::string& NameClip() const;

private:
    friend class AudioPlayer;
    engine::AudioSource* source;  // a component on the player's object
    engine::RoutineHandle corou;
};

// What a scene transition stops. Loaded from "Audio setting"; without the asset both stay true.
class AudioSetting : public engine::Asset {
public:
    static constexpr const char* AssetName = "Audio setting";
    bool isStopSoundOnLoadScene = true;
    bool isStopMusicOnLoadScene = true;
    bool IsStopSoundOnLoadScene() const { return isStopSoundOnLoadScene; }
    bool IsStopMusicOnLoadScene() const { return isStopMusicOnLoadScene; }
    // Makes sure the player exists.
    void Preload();
};

class AudioPlayer : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Audio player";

    // The player; creates it when there is none. Never null.
    static AudioPlayer* Instance();

    // Plays `audioClip` at volume `scale` (0..1) on a free channel. stopAllSound stops every sound first;
    // ignoreIfPlaying drops the play (onDone never runs) when a sound of that name plays; unless
    // canStackPlay, the sounds of that name already playing stop, so the clip restarts on a fresh channel.
    // A non-looped play frees its channel after the clip's length in scaled time, then calls onDone.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip, float scale, bool loop = false,
                   bool stopAllSound = false, Callback<> onDone = nullptr, bool ignoreIfPlaying = false,
                   bool canStackPlay = false);
    // The same on the music channels.
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& audioClip, float scale, bool loop = false,
                   bool stopAllMusic = false, Callback<> onDone = nullptr, bool ignoreIfPlaying = false,
                   bool canStackPlay = false);
    void StopSound(const engine::AudioClip& audioClip) { StopSound(audioClip.name()); }
    void StopSound(std::string_view name);
    void StopMusic(const engine::AudioClip& audioClip) { StopMusic(audioClip.name()); }
    void StopMusic(std::string_view name);
    void StopSoundList();
    void StopMusicList();
    bool CheckSoundPlay(const engine::AudioClip& audioClip) const;
    bool CheckMusicPlay(const engine::AudioClip& audioClip) const;
    // "SoundVol" of audioMixer[0] / "MusicVol" of audioMixer[1], in decibels (-80 is silent).
    void ChangeSoundVol(float value);
    void ChangeMusicVol(float value);
    // Nothing: reaching it through Instance() creates the player.
    void Preload() {}

    // Wired on the template: [0] sound, [1] music. Mixers and groups are assets that outlive the player.
    std::array<engine::AudioMixer*, 2> audioMixer{};
    std::array<engine::AudioMixerGroup*, 2> audioMixerGroups{};

    // Channels in each state, in list order.
    const std::vector<Audio*>& currentSounds() const { return listCurrentSound; }
    const std::vector<Audio*>& currentMusic() const { return listCurrentMusic; }
    const std::vector<Audio*>& availableChannels() const { return listAvailableAud; }

private:
    enum Kind { kSound = 0, kMusic = 1 };

    static void Setup();
    static void OnBeforeExitScene();
    std::vector<Audio*>& Current(Kind kind) { return kind == kSound ? listCurrentSound : listCurrentMusic; }
    const std::vector<Audio*>& Current(Kind kind) const {
        return kind == kSound ? listCurrentSound : listCurrentMusic;
    }
    void Play(Kind kind, const std::shared_ptr<engine::AudioClip>& audioClip, float scale, bool loop,
              bool stopAll, Callback<> onDone, bool ignoreIfPlaying, bool canStackPlay);
    void Stop(Kind kind, std::string_view name);
    void StopList(Kind kind);
    bool Check(Kind kind, std::string_view name) const;
    void ChangeVol(Kind kind, const char* parameter, float value);
    Audio* GetAvailableAudio(bool isSound);
    void PlayAud(Audio* aud, const std::shared_ptr<engine::AudioClip>& audioClip, float scale = 1,
                 bool loop = false, Callback<> onDone = nullptr);
    void RemoveAudio(Audio* audio);

    static inline engine::Handle<AudioPlayer> instance;
    std::vector<std::unique_ptr<Audio>> channels;  // every channel ever made
    std::vector<Audio*> listCurrentSound;
    std::vector<Audio*> listCurrentMusic;
    std::vector<Audio*> listAvailableAud;  // taken from the front, returned at the back
};

}  // namespace WUXLib
