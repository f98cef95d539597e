#pragma once
// A network entry: knows how to start one ad network's SDK and which ad objects belong to that network.
// The ad manager starts the entries one after another and, once all have started, has each initialise
// its own ad objects that were chosen for their format.
//
// Main thread. A network that reports its start on another thread hands the report to the main thread
// before NetworkStarted runs.
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "kelbo/ads/SOAdConfig.h"
#include "kelbo/ads/TAdAppOpen.h"
#include "kelbo/ads/TAdBanner.h"
#include "kelbo/ads/TAdInter.h"
#include "kelbo/ads/TAdMREC.h"
#include "kelbo/ads/TAdRewardedVideo.h"
#include "kelbo/tessary/Tessary.h"
#include "wuxlib/common/Callback.h"

namespace Kelbo {

class TAdvertiser : public engine::Component {
public:
    // Editor fields.
    SOAdConfig* androidConfig = nullptr;  // the configuration in use
    SOAdConfig* iosConfig = nullptr;      // the other mobile platform's; not read here
    BoolReference adDisabled;             // while true the network is not started
    // This network's own ad objects; any may be empty.
    engine::Handle<TAdAppOpen> appOpen;
    engine::Handle<TAdInter> interstitial;
    engine::Handle<TAdBanner> banner;
    engine::Handle<TAdBanner> collapsibleBanner;
    engine::Handle<TAdRewardedVideo> rewardedVideo;
    engine::Handle<TAdMREC> MRec;

    // Called once, on the main thread, when this network has started (or at once when it is disabled).
    WUXLib::MulticastCallback<> actionInitCompleted;

    virtual AdvertiserType advertiserType() const = 0;
    const SOAdConfig* config() const { return androidConfig; }

    // Starts the network's SDK, once. A disabled network counts as started at once, so nothing waits on it.
    virtual void Init();
    // With the manager's chosen object per format: calls Init(ad unit of that format) on each of this
    // network's own objects that is set and is the chosen one, in the order app-open, interstitial, banner,
    // collapsible banner, MREC, rewarded video. Nothing for a network that was not started. A fault of one
    // ad object is logged and the others are still initialised.
    virtual void InitAds(TAdAppOpen* selectedAppOpen, TAdInter* selectedInterstitial,
                         TAdBanner* selectedBanner, TAdBanner* selectedCollapsibleBanner,
                         TAdMREC* selectedMRec, TAdRewardedVideo* selectedRewardedVideo);

    bool started() const { return _started; }

protected:
    // Launches the SDK; the network's completion ends in NetworkStarted on the main thread.
    virtual void StartNetwork() = 0;
    // Formats this network serves besides app-open, interstitial, banner and rewarded video.
    virtual bool ServesCollapsibleBanner() const = 0;
    virtual bool ServesMREC() const = 0;

    // The network's start completed (its status is not examined). Later reports are ignored.
    void NetworkStarted();

private:
    void InitIfChosen(TAd* own, const TAd* chosen, const std::string& adUnitId);
    bool _initCalled = false;
    bool _started = false;
    bool _launched = false;  // the SDK itself was asked to start (not disabled)
};

}  // namespace Kelbo
