/*
 * Starts a network once and then initialises those of its ad objects that were chosen. Init leads
 * to NetworkStarted, directly or through StartNetwork, and InitAds does its work only after that.
 * `_started` tells waiting code to go on, while `_launched` tells whether the SDK was really asked
 * to start.
 */
#include "kelbo/ads/TAdvertiser.h"

#include <exception>

#include "core/Log.h"

namespace Kelbo {

void TAdvertiser::Init() {
    if (_initCalled) return;
    _initCalled = true;
    if (adDisabled.Value()) {
        engine::Log::Info(name() + ": network disabled, not started");
        NetworkStarted();
        return;
    }
    // Set before StartNetwork, so a network that reports at once already passes the check in
    // InitAds.
    _launched = true;
    StartNetwork();
}

void TAdvertiser::NetworkStarted() {
    if (_started) return;
    _started = true;
    actionInitCompleted.Invoke();
}

void TAdvertiser::InitAds(TAdAppOpen* selectedAppOpen, TAdInter* selectedInterstitial,
                          TAdBanner* selectedBanner, TAdBanner* selectedCollapsibleBanner,
                          TAdMREC* selectedMRec, TAdRewardedVideo* selectedRewardedVideo) {
    // Both flags are needed: a disabled network has `_started` true but `_launched` false, and one
    // still starting has the reverse.
    if (!_launched || !_started) return;
    if (!androidConfig) {
        engine::Log::Error(name() + ": no ad configuration; its ad objects stay inert");
        return;
    }
    const SOAdConfig& c = *androidConfig;
    InitIfChosen(appOpen.Get(), selectedAppOpen, c.appOpenId);
    InitIfChosen(interstitial.Get(), selectedInterstitial, c.interstitialId);
    InitIfChosen(banner.Get(), selectedBanner, c.bannerId);
    if (ServesCollapsibleBanner())
        InitIfChosen(collapsibleBanner.Get(), selectedCollapsibleBanner, c.collapsibleBannerId);
    if (ServesMREC()) InitIfChosen(MRec.Get(), selectedMRec, c.mrecId);
    InitIfChosen(rewardedVideo.Get(), selectedRewardedVideo, c.rewardedAdId);
}

void TAdvertiser::InitIfChosen(TAd* own, const TAd* chosen, const std::string& adUnitId) {
    // Compares object identity, not format: if another network's banner was chosen, this network's
    // banner is left without Init.
    if (!own || own != chosen) return;
    try {
        own->Init(adUnitId);
    } catch (const std::exception& e) {
        engine::Log::Error(name() + ": " + own->name() + " (" + std::string(own->_adFormat()) +
                           ") failed to initialise: " + e.what());
    }
}

}  // namespace Kelbo
