/*
 * Runs sounds and music through one shared pool of channels. Play takes a channel from
 * listAvailableAud, lists it under its kind and starts it; a stop, or the end of a non-looped
 * clip, unlists it and RemoveAudio returns it to the pool. Between calls a channel therefore sits
 * in exactly one of the three lists, and code that moves one must do both halves. The kind picks
 * the list and also indexes the mixers and groups.
 */
#include "wuxlib/audio/AudioPlayer.h"
#include "wuxlib/common/HostedTemplate.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/DelayCallMaster.h"
#include "wuxlib/common/LoadSource.h"
#include "wuxlib/loadscene/LoadSceneManager.h"

namespace WUXLib {

const std::string& Audio::NameClip() const {
    // Static, so the returned reference stays valid when the source has no clip.
    static const std::string none;
    const auto& clip = source->clip();
    return clip ? clip->name() : none;
}

void AudioSetting::Preload() { AudioPlayer::Instance(); }

AudioPlayer* AudioPlayer::Instance() {
    // The handle yields null once its player is destroyed, so the next call builds a new one.
    if (!instance.Get()) Setup();
    return instance.Get();
}

void AudioPlayer::Setup() {
    AudioPlayer* player = InstantiateHostedTemplate<AudioPlayer>(
        TemplatePath, "carrying an AudioPlayer: the audio player has no mixers",
        [](const char* name, engine::Transform* host) {
            // A player built here has null mixers and groups, so ChangeVol on it only logs a
            // warning.
            return engine::GameObject::Create(name, host)->AddComponent<AudioPlayer>();
        });
    instance = player;
    // Once per process: the handler reaches whichever player is alive.
    const Callback<> handler(&AudioPlayer::OnBeforeExitScene);
    if (!LoadSceneManager::BeforeExitScene.Contains(handler)) LoadSceneManager::BeforeExitScene += handler;
}

void AudioPlayer::OnBeforeExitScene() {
    // Reads the handle instead of calling Instance(), so leaving a scene does not create a player
    // merely to stop it.
    AudioPlayer* player = instance.Get();
    if (!player) return;
    const auto* setting = LoadSource::LoadObject<AudioSetting>(AudioSetting::AssetName);
    if (!setting || setting->IsStopSoundOnLoadScene()) player->StopSoundList();
    if (!setting || setting->IsStopMusicOnLoadScene()) player->StopMusicList();
}

void AudioPlayer::PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip, float scale, bool loop,
                            bool stopAllSound, Callback<> onDone, bool ignoreIfPlaying, bool canStackPlay) {
    Play(kSound, audioClip, scale, loop, stopAllSound, std::move(onDone), ignoreIfPlaying, canStackPlay);
}

void AudioPlayer::PlayMusic(const std::shared_ptr<engine::AudioClip>& audioClip, float scale, bool loop,
                            bool stopAllMusic, Callback<> onDone, bool ignoreIfPlaying, bool canStackPlay) {
    Play(kMusic, audioClip, scale, loop, stopAllMusic, std::move(onDone), ignoreIfPlaying, canStackPlay);
}

void AudioPlayer::Play(Kind kind, const std::shared_ptr<engine::AudioClip>& audioClip, float scale, bool loop,
                       bool stopAll, Callback<> onDone, bool ignoreIfPlaying, bool canStackPlay) {
    if (!audioClip) {
        engine::Log::Warning("AudioPlayer: asked to play no clip");
        return;
    }
    // Runs before the ignoreIfPlaying check, which then finds an empty list: with both flags set,
    // a clip that is already playing is stopped and started again, not ignored.
    if (stopAll) StopList(kind);
    if (ignoreIfPlaying && Check(kind, audioClip->name())) return;
    // The channel is taken before the earlier plays stop, so a restart never gets the channel it
    // replaces. With nothing else playing, a first play makes channel 1, a restart makes channel 2
    // and frees 1, and the next restart takes 1 again.
    Audio* aud = GetAvailableAudio(kind == kSound);
    aud->source->SetClip(audioClip);
    // The new channel is not listed yet, so only the earlier plays stop.
    if (!canStackPlay) Stop(kind, audioClip->name());
    Current(kind).push_back(aud);
    PlayAud(aud, audioClip, scale, loop, [this, kind, aud, onDone] {
        // The channel is unlisted and freed before onDone runs. A play started from onDone can
        // then reuse it, and its ignoreIfPlaying check no longer sees the clip that has just
        // ended.
        std::erase(Current(kind), aud);
        RemoveAudio(aud);
        onDone();
    });
}

Audio* AudioPlayer::GetAvailableAudio(bool isSound) {
    if (listAvailableAud.empty()) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        // Each channel is held by unique_ptr, so the raw pointers in the three lists stay valid
        // when this vector grows. The pool gains a channel only when none is free.
        channels.push_back(std::make_unique<Audio>(source));
        listAvailableAud.push_back(channels.back().get());
    }
    Audio* aud = listAvailableAud.front();
    listAvailableAud.erase(listAvailableAud.begin());
    aud->source->SetOutputAudioMixerGroup(audioMixerGroups[isSound ? kSound : kMusic]);
    return aud;
}

void AudioPlayer::PlayAud(Audio* aud, const std::shared_ptr<engine::AudioClip>& audioClip, float scale,
                          bool loop, Callback<> onDone) {
    engine::AudioSource* source = aud->source;
    source->SetClip(audioClip);
    source->SetLoop(loop);
    source->SetVolume(scale);
    if (source->isPlaying()) source->Stop();
    source->Play();
    // A looped play starts no wait, so its onDone never runs and the channel stays listed until it
    // is stopped.
    if (!loop)
        aud->corou = StartCoroutine(DelayCallMaster::WaitAndDoIE(audioClip->length(), std::move(onDone)));
}

void AudioPlayer::RemoveAudio(Audio* audio) {
    audio->source->Stop();
    audio->source->SetClip(nullptr);
    audio->source->SetOutputAudioMixerGroup(nullptr);
    // A wait left running would fire later on a channel that may already serve another play, and
    // would unlist and stop that one.
    if (audio->corou) {
        StopCoroutine(audio->corou);
        audio->corou = {};
    }
    listAvailableAud.push_back(audio);
}

void AudioPlayer::Stop(Kind kind, std::string_view name) {
    // Matches are gathered before any is released: erasing would invalidate a loop over the same
    // list, and a released channel has no clip name left to compare.
    std::vector<Audio*> matching;
    for (Audio* a : Current(kind))
        if (a->NameClip() == name) matching.push_back(a);
    for (Audio* a : matching) {
        RemoveAudio(a);
        std::erase(Current(kind), a);
    }
}

void AudioPlayer::StopList(Kind kind) {
    std::vector<Audio*> playing;
    // The swap empties the current list in one step; the channels then join the pool in the order
    // they were played.
    playing.swap(Current(kind));
    for (Audio* a : playing) RemoveAudio(a);
}

bool AudioPlayer::Check(Kind kind, std::string_view name) const {
    const auto& list = Current(kind);
    return std::any_of(list.begin(), list.end(), [name](const Audio* a) { return a->NameClip() == name; });
}

void AudioPlayer::StopSound(std::string_view name) { Stop(kSound, name); }
void AudioPlayer::StopMusic(std::string_view name) { Stop(kMusic, name); }
void AudioPlayer::StopSoundList() { StopList(kSound); }
void AudioPlayer::StopMusicList() { StopList(kMusic); }
bool AudioPlayer::CheckSoundPlay(const engine::AudioClip& audioClip) const {
    return Check(kSound, audioClip.name());
}
bool AudioPlayer::CheckMusicPlay(const engine::AudioClip& audioClip) const {
    return Check(kMusic, audioClip.name());
}

// A null mixer and a failed SetFloat end the same way, with a warning and no volume change.
void AudioPlayer::ChangeVol(Kind kind, const char* parameter, float value) {
    engine::AudioMixer* mixer = audioMixer[kind];
    if (!mixer || !mixer->SetFloat(parameter, value))
        engine::Log::Warning(std::string("AudioPlayer: no mixer exposes \"") + parameter + "\"");
}

void AudioPlayer::ChangeSoundVol(float value) { ChangeVol(kSound, "SoundVol", value); }
void AudioPlayer::ChangeMusicVol(float value) { ChangeVol(kMusic, "MusicVol", value); }

}  // namespace WUXLib
