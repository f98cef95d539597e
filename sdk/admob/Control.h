#pragma once
// The test side of the first ad network's stand-in: script what the next calls answer, send notifications
// to the ads the game holds, and read every call the game made.
//
// Unscripted calls follow the desktop policy: loads fill after kFillDelay seconds of real frame time; a
// full-screen show opens the "Test ad" overlay (engine frozen) for its three seconds or until a click, pays
// at the start, grants a rewarded ad's reward at the end and then reports it closed; a banner view draws as a
// labelled strip while shown.
//
// Scripted answers, like the policy's, are handed to the network's own thread at the start of the next
// frame (or the frame the delay ends in), and that frame waits until the thread has called back. So after
// one engine::Engine::Step the callbacks of the calls made before it have run on the network thread, and
// steps they gave MainThreadExecutor have run on the main thread in the same frame.
//
// Main thread. Engine shutdown resets everything here.
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "admob/Types.h"
#include "common/AdControl.h"

namespace sdk::admob {

namespace detail {
class Network;
}

enum class Format { AppOpen, Interstitial, Rewarded, Banner };
const char* ToString(Format format);

// What the next load of a format answers.
struct LoadOutcome {
    enum class Kind {
        Fill,           // an ad, no error
        Fail,           // no ad, the error
        NoFill,         // no ad, the no-fill error
        Empty,          // neither an ad nor an error
        FillWithError,  // an ad and an error together
    };
    Kind kind = Kind::Fill;
    AdError error;

    static LoadOutcome Fill() { return {Kind::Fill, {}}; }
    static LoadOutcome Fail(int code, std::string message) {
        return {Kind::Fail, {code, std::move(message)}};
    }
    static LoadOutcome NoFill() { return {Kind::NoFill, {ErrorCode::kNoFill, "No fill"}}; }
    static LoadOutcome Empty() { return {Kind::Empty, {}}; }
    static LoadOutcome FillWithError(int code, std::string message) {
        return {Kind::FillWithError, {code, std::move(message)}};
    }
};

// One notification the network sends about an ad. Full-screen ads take Paid, RewardEarned (rewarded ads),
// Closed and FailedToShow; banner views take Loaded, FailedToLoad and Paid.
struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Paid, RewardEarned, Closed, FailedToShow };
    Kind kind = Kind::Closed;
    AdValue value;
    Reward reward;
    AdError error;

    static AdEvent Loaded() { return {Kind::Loaded, {}, {}, {}}; }
    static AdEvent FailedToLoad(int code, std::string message) {
        return {Kind::FailedToLoad, {}, {}, {code, std::move(message)}};
    }
    static AdEvent Paid(int64_t valueMicros, AdValuePrecision precision = AdValuePrecision::Precise) {
        return {Kind::Paid, {valueMicros, "USD", precision}, {}, {}};
    }
    static AdEvent RewardEarned(std::string type = "coins", double amount = 1) {
        return {Kind::RewardEarned, {}, {std::move(type), amount}, {}};
    }
    static AdEvent Closed() { return {Kind::Closed, {}, {}, {}}; }
    static AdEvent FailedToShow(int code, std::string message) {
        return {Kind::FailedToShow, {}, {}, {code, std::move(message)}};
    }
};

// One call the game made. Fields that do not apply to the call keep their defaults.
struct Call {
    // "Initialize", "Load", "Show", "Destroy" (full-screen ads); "CreateBanner", "LoadBanner", "ShowBanner",
    // "HideBanner", "DestroyBanner" (banner views).
    std::string name;
    Format format = Format::Banner;
    std::string adUnitId;
    std::string loader;  // Load: the ad class that loaded ("AppOpenAd", "InterstitialAd", ...)
    RequestKind requestKind = RequestKind::Plain;
    std::map<std::string, std::string> extras;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
};

// The scripts, notifications and records: AdControl (sdk/common).
class Control : public AdControl<detail::Network, Format, LoadOutcome, AdEvent, Call> {};

}  // namespace sdk::admob
