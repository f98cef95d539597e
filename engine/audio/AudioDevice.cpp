/*
 * Provides two audio devices behind one interface: a silent one that only keeps track of when
 * voices end, and one that mixes voices in SDL's audio callback. For the mixer, Play converts the
 * clip on first use, keeps the result in owned_ and starts a voice that reads those samples. The
 * main thread and the callback share the mixer, so calls into it from the main thread hold the
 * device lock. Samples must stay in place until their voices are stopped.
 */
#include "audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>

#include "audio/VoiceMixer.h"
#include "core/Log.h"
#include "core/Time.h"

namespace engine {

namespace {

// Incremented before use, so the first device gets 1 and a clip's initial serial of 0 matches no
// device.
std::atomic<uint64_t> gSerial{0};

// Makes no sound but reports voices as playing for as long as they would last: a 0.5 s clip
// started at 10.0 s plays until 10.5 s, a looping one until Stop. It reads unscaled time, so the
// game's time scale does not change a clip's length.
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

// Plays through SDL's own audio device and mixes the voices itself (VoiceMixer) in the device's callback,
// Fill, on SDL's audio thread; the header says which thread owns what. Made after SDL's audio subsystem is
// started, which it stops.
class MixerAudioDevice final : public AudioDevice {
public:
    // 16-bit stereo at 44.1 kHz, whatever the card wants: SDL converts to that.
    static constexpr int kRate = 44100;
    static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
    static constexpr int kChannels = 2;

    MixerAudioDevice() : mixer_(kFormat, kChannels) {}
    // Closing comes first because the callback reads mixer_ and owned_, which are destroyed only
    // after this body has run.
    ~MixerAudioDevice() override {
        if (id_) SDL_CloseAudioDevice(id_);  // waits for a running callback; none comes after it
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // Opens the default output and starts it; false when it cannot.
    bool Open() {
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = kFormat;
        want.channels = kChannels;
        // In sample frames: 1024 at 44.1 kHz is about 23 ms of sound per callback. A larger buffer
        // delays new sounds more, a smaller one leaves the callback less time.
        want.samples = 1024;
        want.callback = &MixerAudioDevice::Fill;
        want.userdata = this;
        id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // opened paused: no callback yet
        if (id_ == 0) return false;
        SDL_PauseAudioDevice(id_, 0);
        return true;
    }

    bool audible() const override { return true; }
    void ApplyPause(bool paused) override { SDL_PauseAudioDevice(id_, paused ? 1 : 0); }

    // Returns the voice number, or 0 when the clip has no samples, cannot be converted or finds no
    // free voice. Conversion happens before the lock is taken, so a long clip does not hold up the
    // audio thread.
    int Play(AudioClip& clip, bool loop, float gain) override {
        const VoiceMixer::Pcm* pcm = PcmFor(clip);
        if (!pcm) return 0;
        const int voice = last_ + 1;
        bool started = false;
        {
            Locked lock(id_);
            started = mixer_.Start(voice, *pcm, loop, gain);
        }
        if (!started) {
            Log::Warning(std::string("no free sound voice for ") + clip.name());
            return 0;
        }
        // The number is used up only on success: with last_ at 4, a refused voice 5 leaves it at 4
        // and the next Play tries 5 again.
        return last_ = voice;
    }
    void SetGain(int voice, float gain) override {
        Locked lock(id_);
        mixer_.SetGain(voice, gain);
    }
    void Stop(int voice) override {
        Locked lock(id_);
        mixer_.Stop(voice);
    }
    bool IsPlaying(int voice) const override {
        Locked lock(id_);
        return mixer_.IsPlaying(voice);
    }
    void Free(AudioClip& clip) override {
        auto it = owned_.find(&clip);
        if (it == owned_.end()) return;
        {
            Locked lock(id_);
            // Voices still reading these samples must stop before the erase below, or the next
            // callback would read freed memory.
            mixer_.StopAll(it->second);
        }
        owned_.erase(it);
        clip.SetDeviceHandle(nullptr, 0);
    }

private:
    // Holds SDL's device lock for a scope, which keeps the callback from running meanwhile. Keep
    // such scopes short, since a callback that waits too long leaves a gap in the sound.
    class Locked {
    public:
        explicit Locked(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
        ~Locked() { SDL_UnlockAudioDevice(id_); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        SDL_AudioDeviceID id_;
    };

    // SDL's audio thread, under the device's lock. Silence is 0 in a signed format.
    static void SDLCALL Fill(void* self, Uint8* stream, int bytes) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        static_cast<MixerAudioDevice*>(self)->mixer_.Mix(stream, bytes);
    }

    // The clip in the device's format, converted on its first play.
    const VoiceMixer::Pcm* PcmFor(AudioClip& clip) {
        // A handle left by an earlier device carries another serial and is converted afresh
        // instead of followed.
        if (clip.deviceHandle() && clip.deviceSerial() == serial())
            return static_cast<const VoiceMixer::Pcm*>(clip.deviceHandle());
        if (clip.samples() == 0) return nullptr;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.frequency(), kFormat, kChannels, kRate) < 0) {
            Log::Error("cannot prepare sound " + clip.name() + ": " + SDL_GetError());
            return nullptr;
        }
        const size_t bytes = static_cast<size_t>(clip.samples()) * sizeof(float);
        VoiceMixer::Pcm work(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(work.data(), clip.data().data(), bytes);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("cannot prepare sound " + clip.name() + ": " + SDL_GetError());
            return nullptr;
        }
        // Cuts the work buffer to the bytes actually produced. One second at 22,050 Hz goes in as
        // 88,200 bytes of mono floats and comes out as about 176,400 bytes of 16-bit stereo.
        work.resize(static_cast<size_t>(cvt.len_cvt));
        VoiceMixer::Pcm& pcm = owned_[&clip] = std::move(work);
        clip.SetDeviceHandle(&pcm, serial());
        return &pcm;
    }

    SDL_AudioDeviceID id_ = 0;
    VoiceMixer mixer_;
    std::map<AudioClip*, VoiceMixer::Pcm> owned_;  // a node map: a clip's samples never move
    int last_ = 0;
};

}  // namespace

AudioDevice::AudioDevice() : serial_(++gSerial) {}

std::unique_ptr<AudioDevice> MakeNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

// Returns null on failure, which Audio::Install answers with the null device. If Open fails, the
// device's destructor undoes the subsystem start made here.
std::unique_ptr<AudioDevice> MakeMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    auto device = std::make_unique<MixerAudioDevice>();
    if (device->Open()) return device;
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return nullptr;
}

}  // namespace engine
