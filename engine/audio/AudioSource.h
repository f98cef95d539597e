#pragma once
// Plays a clip on the audio device, once or looped, at `volume` times its output group's gain (which
// follows the mixer's parameters while it plays). With playOnAwake it starts whenever it is enabled;
// disabling or destroying the source stops it.
// Main thread only.
#include <memory>

#include "audio/AudioClip.h"
#include "core/Component.h"

namespace engine {

class AudioMixerGroup;

class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Not owned; must outlive the source (mixers live in Resources for the run).
    AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_ = group; }

    // Starts the clip from its beginning (a play that is running restarts). No clip: logged, nothing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // volume × the group's gain: what the device is told.
    float effectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

    // Sources with a voice, for the frame hook.
    static void UpdateGains();

private:
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioClip> playing_;  // kept alive while its voice runs
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = true;
    AudioMixerGroup* group_ = nullptr;
    int voice_ = 0;
};

}  // namespace engine
