/*
 * Holds the program's one audio device in a function-local static that is the null device until
 * Install replaces it and again after Reset, so device() can be called at any time. Once
 * installed, the subsystem refreshes source gains each frame and drops the device at engine
 * shutdown.
 */
#include "audio/Audio.h"

#include "audio/AudioSource.h"
#include "core/Application.h"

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
    Device()->SetPaused(Application::isPaused());
    Engine::AddSubsystem(&subsystem());
    // Sound stands still while the app is in the background, as game time does.
    static Signal<bool>::Id listening = 0;
    // Install may run more than once; removing the previous listener first keeps a single one
    // connected.
    Application::paused.Remove(listening);
    listening = Application::paused.Add([](bool paused) { device().SetPaused(paused); });
}

AudioDevice& Audio::device() { return *Device(); }

Subsystem& Audio::subsystem() {
    static AudioSubsystem s;
    return s;
}

void Audio::Reset() { Device() = MakeNullAudioDevice(); }

}  // namespace engine
