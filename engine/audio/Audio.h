#pragma once
// The audio device in use and the frame hook that keeps playing voices at their sources' gain.
#include "audio/AudioDevice.h"
#include "core/Engine.h"

namespace engine {

enum class AudioDeviceKind { Null, Mixer };

class Audio {
public:
    // Opens the device (the mixer device falls back to null, logged) and installs the frame hook.
    static void Install(AudioDeviceKind kind);
    // The null device until one is installed. Not owned by callers.
    static AudioDevice& device();
    static Subsystem& subsystem();
    static void Reset();
};

}  // namespace engine
