#pragma once
// The device's vibration: vibrate for a time at an amplitude, or cancel. On the desktop it is logged.
// Main thread.
#include <cstdint>

namespace sdk::vibration {

class Vibration {
public:
    static constexpr int kMinAmplitude = 1;
    static constexpr int kMaxAmplitude = 255;

    // Vibrates for `milliseconds` at `amplitude`, first cancelling a running vibration when `cancelRunning`
    // (without it the new one takes over, as on a phone). Refused with a warning, and false, for a duration
    // of 0 or less or an amplitude outside kMinAmplitude..kMaxAmplitude.
    static bool Vibrate(int64_t milliseconds, int amplitude, bool cancelRunning);
    static void Cancel();
    // A vibration is running: its time, counted in real frame time, has not run out and it was not cancelled.
    static bool isVibrating();
};

}  // namespace sdk::vibration
