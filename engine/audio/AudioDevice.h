#pragma once
// What audio sources ask of a sound backend: start a clip on a voice, set its gain, stop it, ask
// whether it still plays. The null device plays nothing and counts a non-looping voice as playing for the
// clip's length of engine time (unscaled, so it runs on while the time scale is 0 and stands still while
// the engine is frozen). The mixer device plays through SDL's audio device and adds the voices up itself
// (VoiceMixer).
//
// Threads: the engine calls every method on the main thread, which owns the device, its clips' converted
// samples (made at a clip's first play, freed with the clip) and the voice ids. The mixer device's voices
// (which clip, where each stands, its volume) are shared with SDL's audio thread, which mixes them in the
// device's callback under SDL's lock of that device; the main thread takes the same lock
// (SDL_LockAudioDevice) for every look at or change of them, and stops a clip's voices under it before its
// samples are freed. Owned by Audio.
#include <cstdint>
#include <memory>

#include "audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    uint64_t serial() const { return serial_; }
    virtual bool audible() const = 0;
    // A voice id (> 0), or 0 when nothing could be started.
    virtual int Play(AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Frees the device copy of a clip (the clip's destructor).
    virtual void Free(AudioClip& clip) = 0;
    // While paused (the app in the background) nothing is heard; voices go on from where they stood.
    void SetPaused(bool paused) {
        if (paused_ == paused) return;
        paused_ = paused;
        ApplyPause(paused);
    }
    bool paused() const { return paused_; }

protected:
    AudioDevice();
    virtual void ApplyPause(bool /*paused*/) {}

private:
    uint64_t serial_;
    bool paused_ = false;
};

std::unique_ptr<AudioDevice> MakeNullAudioDevice();
// Null when SDL's audio device cannot be opened (logged).
std::unique_ptr<AudioDevice> MakeMixerAudioDevice();

}  // namespace engine
