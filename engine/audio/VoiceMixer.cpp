/*
 * Keeps the playing voices in one vector and adds them into the output buffer. Start appends a
 * voice that points at the caller's samples, Mix reads each voice onward through MixVoice, and a
 * voice leaves the vector when it is stopped or has ended, so being listed is what counts as
 * playing.
 */
#include "audio/VoiceMixer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

VoiceMixer::VoiceMixer(uint16_t format, int channels)
    : format_(format),
      frameBytes_(static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) *
                  static_cast<size_t>(std::max(1, channels))) {
    voices_.reserve(kMaxVoices);  // the audio thread never allocates
}

int VoiceMixer::ToVolume(float gain) {
    // Adding 0.5 rounds to the nearest step: a gain of 0.5 gives 64 of 128.
    return std::clamp(static_cast<int>(gain * SDL_MIX_MAXVOLUME + 0.5f), 0, SDL_MIX_MAXVOLUME);
}

bool VoiceMixer::Start(int voice, const Pcm& pcm, bool loop, float gain) {
    // A clip shorter than one frame must be refused: its usable length would be 0, and a looping
    // voice would spin in MixVoice for ever.
    if (voices_.size() >= kMaxVoices || pcm.size() < frameBytes_) return false;
    voices_.push_back({voice, &pcm, 0, loop, ToVolume(gain)});
    return true;
}

VoiceMixer::Voice* VoiceMixer::Find(int voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

void VoiceMixer::SetGain(int voice, float gain) {
    if (Voice* v = Find(voice)) v->volume = ToVolume(gain);
}

void VoiceMixer::Stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::StopAll(const Pcm& pcm) {
    std::erase_if(voices_, [&pcm](const Voice& v) { return v.pcm == &pcm; });
}

bool VoiceMixer::IsPlaying(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

bool VoiceMixer::MixVoice(Voice& v, uint8_t* out, size_t bytes) const {
    // Leaves out a partial frame at the end, which would shift the channels after a loop: with
    // 4-byte frames, 10 bytes give 8 usable ones.
    const size_t usable = v.pcm->size() - v.pcm->size() % frameBytes_;
    while (bytes > 0) {
        if (v.at >= usable) {
            if (!v.loop) return false;
            v.at = 0;
        }
        const size_t n = std::min(bytes, usable - v.at);
        SDL_MixAudioFormat(out, v.pcm->data() + v.at, format_, static_cast<Uint32>(n), v.volume);
        v.at += n, out += n, bytes -= n;
    }
    // A voice that ends exactly with the buffer is dropped now, not at the next Mix.
    return v.loop || v.at < usable;
}

void VoiceMixer::Mix(uint8_t* stream, int bytes) {
    const size_t whole =
        bytes > 0 ? static_cast<size_t>(bytes) - static_cast<size_t>(bytes) % frameBytes_ : 0;
    for (size_t i = 0; i < voices_.size();) {
        // After an erase the next voice has moved to index i, so i advances only when the voice
        // stays.
        if (MixVoice(voices_[i], stream, whole))
            ++i;
        else
            voices_.erase(voices_.begin() + static_cast<long>(i));
    }
}

}  // namespace engine
