#pragma once
// Base of every ad object: one format served by one network, a component on the ad manager's object tree
// that lives for the whole run. The game never talks to a network: it calls Show / Hide / Load / IsReady
// on the ad object, and every outcome comes back as an AdResult, to the caller's callback where there is
// one and as an AdResultGameEvent for analytics and the loading gates.
//
// The adapters of each network derive from a format base (TAdAppOpen, TAdInter, TAdRewardedVideo,
// TAdBanner, TAdMREC) and add only the network calls; they report what the network tells them through the
// protected Load*/Report* calls below, which hold the retry schedule and the report contents.
//
// Threads: main thread only. A network that calls back on its own thread hands the step over first
// (PostToMainThread in kelbo/ads/MainThreadStep.h). Callbacks and event listeners run synchronously inside
// the report and may call any ad operation, Show included.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "kelbo/ads/AdResult.h"
#include "kelbo/ads/AdResultEvents.h"
#include "kelbo/tessary/Tessary.h"

namespace Kelbo {

class TControllableAd;

// The caller's continuation of a show or a reward. One bound to a method of a component is skipped once
// that component is gone.
using AdCallback = WUXLib::Callback<const AdResult&>;

class TAd : public engine::Component {
public:
    // Editor fields.
    BoolReference adDisabled;         // while true: no Init, never ready, shows nothing
    FloatReference refBlockDuration;  // seconds one block laid on this ad by another ad lasts
    AdResultGameEvent* eventLoadResult = nullptr;
    AdResultGameEvent* eventShowResult = nullptr;
    AdResultGameEvent* eventPaidResult = nullptr;
    // Views hidden while this ad is on screen, ads blocked each time it is shown, views offered again when it
    // goes. Empty and destroyed entries are skipped.
    std::vector<engine::Handle<TControllableAd>> HideListOnShow;
    std::vector<engine::Handle<TAd>> BlockListOnShow;
    std::vector<engine::Handle<TControllableAd>> ShowAgainListOnHide;

    // "app_open", "banner", "inter", "mrec" or "rewarded", from the format base.
    virtual std::string_view _adFormat() const = 0;
    virtual AdvertiserType _advertiserType() const = 0;

    // Called once by the ad's network entry after every network has started. Does nothing while disabled;
    // otherwise keeps the ad unit and, unless it is empty, subscribes the network's callbacks and loads.
    virtual void Init(std::string adUnitId);
    // Asks the network for a new ad; the outcome arrives later.
    virtual void Load() = 0;
    // Seconds before the next load after a failure: 2 to the power min(failures in a row, 6).
    virtual float GetRetryDuration() const;
    virtual bool IsReady() const = 0;

    // Lays one block on this ad for its own block duration / for `duration` seconds of scaled time. Blocks
    // overlap; each ends on its own.
    void BlockByOther();
    void BlockInDuration(float duration);
    // The network reports the revenue of an impression.
    void OnAdPaid(float revenue, std::string netWorkName);

    const std::string& adUnitId() const { return _adUnitId; }
    int32_t blockCount() const { return _blockCount; }

    static constexpr int32_t _maxRetry = 999999999;

protected:
    // Called by Init before the first Load, for networks whose callbacks are subscribed once per format.
    virtual void SubscribeNetwork() {}

    // A result of this ad with advertiser, format and the given ad unit filled in.
    AdResult MakeResult(AdResultType type, std::string adUnitId) const;
    static void Raise(AdResultGameEvent* event, const AdResult& result);

    // A load succeeded: the retry schedule starts again and a Success load report is raised.
    void LoadSucceeded(std::string adUnitId, std::string networkName = {});
    // A load failed: schedules the next Load after GetRetryDuration(), then raises the Failed load report.
    // At the retry limit the failure is dropped.
    void LoadFailed(std::string adUnitId, std::string errorCode, std::string errorMessage);
    // A Failed load report without a retry (views the network refreshes by itself).
    void ReportLoadFailure(std::string adUnitId, std::string errorCode, std::string errorMessage);

    bool disabled() const { return adDisabled.Value(); }
    bool blocked() const { return _blockCount > 0; }

    std::string _adUnitId;
    int32_t _currentRetry = 0;
    int32_t _blockCount = 0;
    std::string _placement;  // the placement of the show in progress
};

}  // namespace Kelbo
