#include "audio/Audio.h"

#include "audio/AudioSource.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Device() {
    static std::unique_ptr<AudioDevice> d = MakeNullAudioDevice();
    return d;
}

class AudioSubsystem final : public Subsystem {
public:
    AudioSubsystem() : Subsystem(FrameStep::AudioGains) {}
    void Animate() override { AudioSource::UpdateGains(); }
    void Shutdown() override { Audio::Reset(); }
};
}  // namespace

void Audio::Install(AudioDeviceKind kind) {
    std::unique_ptr<AudioDevice> d = kind == AudioDeviceKind::Mixer ? MakeMixerAudioDevice() : nullptr;
    Device() = d ? std::move(d) : MakeNullAudioDevice();
    Engine::AddSubsystem(&subsystem());
}

AudioDevice& Audio::device() { return *Device(); }

Subsystem& Audio::subsystem() {
    static AudioSubsystem s;
    return s;
}

void Audio::Reset() { Device() = MakeNullAudioDevice(); }

}  // namespace engine
