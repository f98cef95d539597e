/*
 * Simulates a vibration motor as a single end time compared with the pump's clock. Vibrate moves
 * that time forward, Cancel withdraws it, and isVibrating derives its answer from it, so nothing
 * has to run when a vibration expires. Both requests are also recorded for the test side, and
 * shutdown or Reset replaces the whole state.
 */
#include "vibration/Vibration.h"

#include <string>

#include "common/Pump.h"
#include "common/Records.h"
#include "core/Log.h"
#include "core/StaticServices.h"
#include "vibration/Control.h"

namespace sdk::vibration {

namespace {
struct State {
    std::deque<Call> calls;
    double endsAt = -1;  // pump time at which the running vibration stops
};

State& Raw() {
    static State state;
    return state;
}

State& S() {
    static const bool hooked = [] {
        engine::StaticServices::Register("sdk::vibration::Vibration", [] { Raw() = State{}; });
        return true;
    }();
    (void)hooked;
    Pump::Install();
    return Raw();
}
}  // namespace

bool Vibration::Vibrate(int64_t milliseconds, int amplitude, bool cancelRunning) {
    auto& s = S();
    const bool valid = milliseconds > 0 && amplitude >= kMinAmplitude && amplitude <= kMaxAmplitude;
    // Recorded before the refusal below, so tests also see rejected calls, with accepted set to
    // false.
    Keep(s.calls, Call{"Vibrate", milliseconds, amplitude, cancelRunning, valid});
    if (!valid) {
        engine::Log::Warning("sdk::vibration: refused to vibrate " + std::to_string(milliseconds) +
                             " ms at amplitude " + std::to_string(amplitude));
        return false;
    }
    // Has to be asked before endsAt is overwritten. The flag changes only the record and this log
    // line; the new end time replaces the old one either way.
    if (cancelRunning && isVibrating()) engine::Log::Info("sdk::vibration: running vibration cancelled");
    // At pump time 10, a request for 250 ms ends at 10.25, even if an earlier vibration would have
    // lasted longer.
    s.endsAt = Pump::Get().now() + static_cast<double>(milliseconds) / 1000.0;
    engine::Log::Info("sdk::vibration: vibrate " + std::to_string(milliseconds) + " ms at amplitude " +
                      std::to_string(amplitude));
    return true;
}

void Vibration::Cancel() {
    auto& s = S();
    Keep(s.calls, Call{"Cancel", 0, 0, false, true});
    if (isVibrating()) engine::Log::Info("sdk::vibration: vibration cancelled");
    s.endsAt = -1;
}

// The small tolerance keeps rounding in the summed clock from stretching a vibration by a frame
// when now lands just short of the end.
bool Vibration::isVibrating() { return Pump::Get().now() < S().endsAt - 1e-9; }

std::vector<Call> Control::calls() { return {S().calls.begin(), S().calls.end()}; }
void Control::Reset() { Raw() = State{}; }

}  // namespace sdk::vibration
