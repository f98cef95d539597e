#pragma once
// The test side of the vibration stand-in: every request the game made. Main thread; engine shutdown resets
// it.
#include <cstdint>
#include <string>
#include <vector>

namespace sdk::vibration {

struct Call {
    std::string name;  // "Vibrate" or "Cancel"
    int64_t milliseconds = 0;
    int amplitude = 0;
    bool cancelRunning = false;
    bool accepted = true;
    bool operator==(const Call&) const = default;
};

class Control {
public:
    static std::vector<Call> calls();
    static void Reset();
};

}  // namespace sdk::vibration
