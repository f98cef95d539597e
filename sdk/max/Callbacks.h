#pragma once
// The second network's callbacks, shared by every ad unit of a format: each brings the ad-unit identifier it
// concerns. They run on the network's own thread (as its plugin delivers them). The stand-in's frame waits
// for them at its start (common/Pump.h), so the main thread is parked while one runs; work on game state
// still belongs on the main thread (engine::MainThreadQueue::Post). Subscribing and unsubscribing are safe
// from any thread; engine shutdown clears every subscription.
#include <string>

#include "common/Event.h"
#include "max/Types.h"

namespace sdk::max {

struct FullScreenAdCallbacks {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const ErrorInfo&> loadFailed;
    Event<const std::string&, const AdInfo&> revenuePaid;
    Event<const std::string&, const AdInfo&> hidden;
    Event<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
    void Clear();
};

struct RewardedAdCallbacks : FullScreenAdCallbacks {
    Event<const std::string&, const Reward&, const AdInfo&> receivedReward;
    void Clear();
};

struct AdViewCallbacks {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const ErrorInfo&> loadFailed;
    Event<const std::string&, const AdInfo&> revenuePaid;
    void Clear();
};

struct Callbacks {
    static Event<const SdkConfiguration&> sdkInitialized;
    static FullScreenAdCallbacks appOpen;
    static FullScreenAdCallbacks interstitial;
    static RewardedAdCallbacks rewarded;
    static AdViewCallbacks banner;
    static AdViewCallbacks mrec;
    static void Clear();
};

}  // namespace sdk::max
