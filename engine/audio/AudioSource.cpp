/*
 * Ties each source to at most one device voice. Play takes the voice and lists the source in
 * Voiced(), Stop gives up both, and UpdateGains walks that list to pass on current volumes and to
 * drop voices that have ended by themselves.
 */
#include "audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "audio/Audio.h"
#include "audio/AudioMixer.h"
#include "core/GameObject.h"
#include "core/Log.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Voiced() {
    static std::vector<AudioSource*> v;
    return v;
}
}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

float AudioSource::effectiveVolume() const { return volume_ * (group_ ? group_->gain() : 1.0f); }

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on " + gameObject().name() + " has no clip to play");
        return;
    }
    // Gives up the old voice first, so that a source is never listed twice.
    Stop();
    voice_ = Audio::device().Play(*clip_, loop_, effectiveVolume());
    if (voice_ == 0) return;
    // Keeps the sounding clip alive even when SetClip replaces clip_ during play.
    playing_ = clip_;
    Voiced().push_back(this);
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    Audio::device().Stop(voice_);
    voice_ = 0;
    playing_.reset();
    std::erase(Voiced(), this);
}

bool AudioSource::isPlaying() const { return voice_ != 0 && Audio::device().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::UpdateGains() {
    AudioDevice& d = Audio::device();
    // Walks a copy, because finished sources are erased from Voiced() inside the loop.
    for (AudioSource* s : std::vector<AudioSource*>(Voiced())) {
        if (!d.IsPlaying(s->voice_)) {
            s->voice_ = 0;  // finished by itself
            s->playing_.reset();
            std::erase(Voiced(), s);
            continue;
        }
        d.SetGain(s->voice_, s->effectiveVolume());
    }
}

}  // namespace engine
