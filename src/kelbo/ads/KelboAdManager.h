#pragma once
// The one object through which the game reaches advertising: it holds the ad object chosen for each
// format, starts the ad networks one after another, tells the rest of the game when all have started
// (AdInitialized, eventAdInitialized), then has each network initialise its own chosen ad objects. It also
// wires once which formats hide, show again and block which.
//
// Usage: KelboAdManager::Instance()->interstitial->Show("game_over", onShowed). Once the manager has
// started, every format field is set: a format with no ad object answers as an ad that is never ready
// (full-screen Show reports Unavailable at once; views show nothing).
//
// A persistent singleton living for the whole run; main thread.
#include <vector>

#include "core/Object.h"
#include "kelbo/ads/TAdAppOpen.h"
#include "kelbo/ads/TAdBanner.h"
#include "kelbo/ads/TAdInter.h"
#include "kelbo/ads/TAdMREC.h"
#include "kelbo/ads/TAdRewardedVideo.h"
#include "kelbo/ads/TAdvertiser.h"
#include "kelbo/common/PersistentSingleton.h"
#include "kelbo/tessary/GameEvent.h"

namespace Kelbo {

class KelboAdManager : public PersistentSingleton<KelboAdManager> {
public:
    // Editor fields.
    std::vector<engine::Handle<TAdvertiser>> advertisers;  // in the order their SDKs are started
    engine::Handle<TAdAppOpen> appOpen;
    engine::Handle<TAdInter> interstitial;
    engine::Handle<TAdBanner> banner;  // may be left empty
    engine::Handle<TAdBanner> collapsibleBanner;
    engine::Handle<TAdMREC> MRec;  // may be left empty
    engine::Handle<TAdRewardedVideo> rewardedVideo;
    GameEvent* eventAdInitialized = nullptr;  // raised once when every network has started

    // Every network has started (a disabled one counts as started; so does an empty list).
    bool AdInitialized() const { return _adInitialized; }

    // The set-up, run when the object starts; later calls do nothing: fills absent formats, wires the
    // hide / show-again / block lists, chains the networks and starts the first.
    void Initialize();
    // The last network has started: AdInitialized becomes true, the event is raised, then every network
    // initialises its chosen ad objects.
    void InitComplete();

protected:
    void Start() override { Initialize(); }

private:
    void FillAbsentFormats();
    void WireLists();
    bool _adInitialized = false;
    bool _initialized = false;
};

}  // namespace Kelbo
