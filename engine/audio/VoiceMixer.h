#pragma once
// The voices that play at once and how they add up: each voice reads a clip already converted to the
// device's format (sample format and channels, at its rate) from where it stands, scaled by its volume on
// SDL's 0..SDL_MIX_MAXVOLUME scale, and SDL_MixAudioFormat adds it into the output, saturating at the
// format's limits. A looping voice wraps to its clip's start; any other is dropped once its clip has been
// read to the end. At most kMaxVoices play at once.
//
// No lock of its own: its owner (the SDL audio device) runs Mix on SDL's audio thread and guards every
// other call with that device's lock. The clips are the owner's too, and must outlive their voices.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class VoiceMixer {
public:
    static constexpr int kMaxVoices = 32;
    using Pcm = std::vector<uint8_t>;  // a clip in the device's format

    // `format` is an SDL_AudioFormat (AUDIO_S16SYS, AUDIO_F32SYS, ...).
    VoiceMixer(uint16_t format, int channels);

    // Gain 1 is the clip as it is; clamped to 0..1.
    static int ToVolume(float gain);

    // False when kMaxVoices already play (or the clip is empty). `voice` is the caller's id for it.
    bool Start(int voice, const Pcm& pcm, bool loop, float gain);
    void SetGain(int voice, float gain);
    void Stop(int voice);
    // Stops every voice that reads `pcm`, before the caller frees it.
    void StopAll(const Pcm& pcm);
    bool IsPlaying(int voice) const;
    int playing() const { return static_cast<int>(voices_.size()); }

    // Adds the next `bytes` of every voice into `stream` (whole sample frames), which holds silence or
    // what is to be mixed with, and moves the voices on by as much.
    void Mix(uint8_t* stream, int bytes);

private:
    struct Voice {
        int id;
        const Pcm* pcm;
        size_t at;  // bytes read so far
        bool loop;
        int volume;
    };
    // Adds `bytes` of `v` into `out`; false once a non-looping voice has ended.
    bool MixVoice(Voice& v, uint8_t* out, size_t bytes) const;
    Voice* Find(int voice);

    uint16_t format_;
    size_t frameBytes_;
    std::vector<Voice> voices_;
};

}  // namespace engine
