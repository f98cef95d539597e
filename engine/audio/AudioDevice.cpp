#include "audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>

#include "core/Log.h"
#include "core/Time.h"

namespace engine {

namespace {

std::atomic<uint64_t> gSerial{0};

class NullAudioDevice final : public AudioDevice {
public:
    bool audible() const override { return false; }
    int Play(AudioClip& clip, bool loop, float) override {
        voices_[++last_] = {Time::unscaledTimeAsDouble() + clip.length(), loop};
        return last_;
    }
    void SetGain(int, float) override {}
    void Stop(int voice) override { voices_.erase(voice); }
    bool IsPlaying(int voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && (it->second.loop || Time::unscaledTimeAsDouble() < it->second.end);
    }
    void Free(AudioClip&) override {}

private:
    struct Voice {
        double end;
        bool loop;
    };
    std::map<int, Voice> voices_;
    int last_ = 0;
};

// A clip converted to the device's format.
struct Converted {
    Mix_Chunk* chunk;
    Uint8* buffer;
};

class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels) {
        Mix_AllocateChannels(kVoices);
    }
    ~MixerAudioDevice() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        for (auto& [clip, c] : owned_) Release(c);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool audible() const override { return true; }
    void ApplyPause(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

    int Play(AudioClip& clip, bool loop, float gain) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            Log::Warning(std::string("no free sound channel for ") + clip.name());
            return 0;
        }
        Mix_Volume(channel, ToMixVolume(gain));
        if (paused()) Mix_Pause(channel);
        // A voice is its channel and the chunk it started, so a reused channel is not mistaken for it.
        const int voice = ++last_;
        voices_[voice] = {channel, chunk};
        return voice;
    }
    void SetGain(int voice, float gain) override {
        if (auto* v = Find(voice)) Mix_Volume(v->channel, ToMixVolume(gain));
    }
    void Stop(int voice) override {
        if (auto* v = Find(voice)) Mix_HaltChannel(v->channel);
        voices_.erase(voice);
    }
    bool IsPlaying(int voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && Mix_Playing(it->second.channel) &&
               Mix_GetChunk(it->second.channel) == it->second.chunk;
    }
    void Free(AudioClip& clip) override {
        auto it = owned_.find(&clip);
        if (it == owned_.end()) return;
        Release(it->second);  // halts the channels that play it
        owned_.erase(it);
        clip.SetDeviceHandle(nullptr, 0);
    }

private:
    static constexpr int kVoices = 32;
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };
    static int ToMixVolume(float gain) {
        return std::clamp(static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
    }
    static void Release(Converted& c) {
        Mix_FreeChunk(c.chunk);
        SDL_free(c.buffer);
    }
    const Voice* Find(int voice) const {
        auto it = voices_.find(voice);
        if (it == voices_.end() || Mix_GetChunk(it->second.channel) != it->second.chunk) return nullptr;
        return &it->second;
    }
    Mix_Chunk* ChunkFor(AudioClip& clip) {
        if (clip.deviceHandle() && clip.deviceSerial() == serial())
            return static_cast<Converted*>(clip.deviceHandle())->chunk;
        if (clip.samples() == 0) return nullptr;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.frequency(), format_, static_cast<Uint8>(channels_),
                              frequency_) < 0)
            return nullptr;
        const int bytes = clip.samples() * static_cast<int>(sizeof(float));
        auto* buffer = static_cast<Uint8*>(
            SDL_malloc(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(1, cvt.len_mult))));
        if (!buffer) return nullptr;
        std::memcpy(buffer, clip.data().data(), static_cast<size_t>(bytes));
        cvt.buf = buffer;
        cvt.len = bytes;
        Mix_Chunk* chunk = SDL_ConvertAudio(&cvt) == 0
                               ? Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(cvt.len_cvt))
                               : nullptr;
        if (!chunk) {
            SDL_free(buffer);
            Log::Error("cannot prepare sound " + clip.name() + ": " + SDL_GetError());
            return nullptr;
        }
        auto& c = owned_[&clip];
        c = {chunk, buffer};
        clip.SetDeviceHandle(&c, serial());
        return chunk;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<AudioClip*, Converted> owned_;
    std::map<int, Voice> voices_;
    int last_ = 0;
};

}  // namespace

AudioDevice::AudioDevice() : serial_(++gSerial) {}

std::unique_ptr<AudioDevice> MakeNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

std::unique_ptr<AudioDevice> MakeMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_unique<MixerAudioDevice>(frequency, format, channels);
}

}  // namespace engine
