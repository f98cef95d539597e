#pragma once
// The test side of the second ad network's stand-in: script what the next calls answer, send callbacks for
// the ad units the game uses, and read every call the game made.
//
// Unscripted calls follow the desktop policy: the start-up completes at the next frame; loads fill after
// kFillDelay seconds of real frame time; a full-screen show opens the "Test ad" overlay (engine frozen) for
// its three seconds or until a click, pays at the start, grants a rewarded ad's reward at the end and then
// reports it hidden; a banner or MREC view draws as a labelled strip while shown.
//
// Scripted answers, like the policy's, go to the network thread at the start of the next frame (or of the
// frame the delay ends in) and that frame waits for them: after one engine::Engine::Step the callbacks of the
// calls made before it have run.
//
// Main thread. Engine shutdown resets everything here and clears Callbacks.
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/AdControl.h"
#include "core/Math.h"
#include "max/Types.h"

namespace sdk::max {

namespace detail {
class Network;
}

enum class Format { AppOpen, Interstitial, Rewarded, Banner, MRec };
// The network's format label, as AdInfo::adFormat carries it.
const char* ToString(Format format);

inline constexpr const char* kTestNetwork = "Test network";

// What the next load of a format answers (a view's load happens when it is created).
struct LoadOutcome {
    enum class Kind { Fill, Fail, NoFill };
    Kind kind = Kind::Fill;
    std::string networkName = kTestNetwork;  // Fill: the serving network
    ErrorInfo error;

    static LoadOutcome Fill(std::string networkName = kTestNetwork) {
        return {Kind::Fill, std::move(networkName), {}};
    }
    static LoadOutcome Fail(ErrorCode code, std::string message) {
        return {Kind::Fail, {}, {code, std::move(message)}};
    }
    static LoadOutcome NoFill() { return {Kind::NoFill, {}, {ErrorCode::NoFill, "No fill"}}; }
};

// One callback the network sends about an ad unit. Full-screen units take RevenuePaid, ReceivedReward
// (rewarded ads), Hidden and DisplayFailed; views take Loaded, LoadFailed and RevenuePaid.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, RevenuePaid, ReceivedReward, Hidden, DisplayFailed };
    Kind kind = Kind::Hidden;
    std::string networkName = kTestNetwork;
    double revenue = 0;
    std::string revenuePrecision;
    Reward reward;
    ErrorInfo error;

    static AdEvent Of(Kind kind) {
        AdEvent e;
        e.kind = kind;
        return e;
    }
    static AdEvent Loaded(std::string networkName = kTestNetwork) {
        AdEvent e = Of(Kind::Loaded);
        e.networkName = std::move(networkName);
        return e;
    }
    static AdEvent LoadFailed(ErrorCode code, std::string message) {
        AdEvent e = Of(Kind::LoadFailed);
        e.error = {code, std::move(message)};
        return e;
    }
    static AdEvent RevenuePaid(double revenue, std::string precision = "exact",
                               std::string networkName = kTestNetwork) {
        AdEvent e = Of(Kind::RevenuePaid);
        e.networkName = std::move(networkName);
        e.revenue = revenue;
        e.revenuePrecision = std::move(precision);
        return e;
    }
    static AdEvent ReceivedReward(std::string label = "coins", int amount = 1) {
        AdEvent e = Of(Kind::ReceivedReward);
        e.reward = {std::move(label), amount};
        return e;
    }
    static AdEvent Hidden() { return Of(Kind::Hidden); }
    static AdEvent DisplayFailed(ErrorCode code, std::string message) {
        AdEvent e = Of(Kind::DisplayFailed);
        e.error = {code, std::move(message)};
        return e;
    }
};

// One call the game made. Fields that do not apply to the call keep their defaults.
struct Call {
    // "SetSdkKey", "InitializeSdk", "Load", "Show", "CreateView", "SetBackgroundColor", "StartAutoRefresh",
    // "ShowView", "HideView". Readiness tests are not recorded.
    std::string name;
    Format format = Format::Interstitial;
    std::string adUnitId;
    std::string value;  // SetSdkKey: the key
    AdViewPosition position = AdViewPosition::BottomCenter;
    engine::Color color;

    static Call Of(std::string name, Format format, std::string adUnitId = {}) {
        Call c;
        c.name = std::move(name);
        c.format = format;
        c.adUnitId = std::move(adUnitId);
        return c;
    }
};

// The scripts, callbacks and records: AdControl (sdk/common). Its Reset also clears Callbacks, and the
// network reads as not started again.
class Control : public AdControl<detail::Network, Format, LoadOutcome, AdEvent, Call> {};

}  // namespace sdk::max
