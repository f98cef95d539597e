/*
 * Builds clips from float samples or WAV bytes and releases the device's copy when a clip dies.
 * FromWav decodes with SDL, converts to mono floats at the default rate and hands them to Create;
 * a failure at any stage ends in the same silent clip, so callers need no null check.
 */
#include "audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "audio/Audio.h"
#include "core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = std::move(name);
    c->samples_ = std::move(samples);
    c->frequency_ = frequency > 0 ? frequency : kDefaultFrequency;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL takes the size as an int, so larger data is refused here; a null rw then skips decoding.
    SDL_RWops* rw = bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)
                        ? nullptr
                        : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close rw itself, whether or not decoding succeeds.
    const bool decoded = rw && SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length);
    std::vector<float> samples;
    bool converted = false;
    if (decoded) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1,
                              kDefaultFrequency) >= 0) {
            // SDL converts in place, so the buffer must have room for the largest intermediate
            // result, len_mult times the input.
            std::vector<Uint8> work(static_cast<size_t>(length) *
                                    static_cast<size_t>(std::max(1, cvt.len_mult)));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                const auto* f = reinterpret_cast<const float*>(work.data());
                // len_cvt counts bytes: 4000 bytes give 1000 samples.
                samples.assign(f, f + cvt.len_cvt / static_cast<int>(sizeof(float)));
                converted = true;
            }
        }
        SDL_FreeWAV(buffer);
    }
    if (!converted) {
        Log::Error("cannot decode sound " + name + " (" + std::to_string(bytes.size()) +
                   " bytes): " + (bytes.empty() ? std::string("no data") : std::string(SDL_GetError())) +
                   "; it stays silent");
        auto silent = Create(std::move(name), std::vector<float>(kDefaultFrequency / 10, 0.0f));
        silent->loaded_ = false;
        return silent;
    }
    return Create(std::move(name), std::move(samples));
}

AudioClip::~AudioClip() {
    // A clip can outlive the device that converted it. Its handle then points to memory freed with
    // that device, and the differing serial keeps it from being used.
    if (handle_ && serial_ == Audio::device().serial()) Audio::device().Free(*this);
}

}  // namespace engine
