/*
 * Gives the game a static interface over the one Network instance, with the format fixed by each
 * method's name. Loads, shows and view changes pass straight to Network, which records and answers
 * them. The key and auto-refresh calls end in the record, and the banner height comes from
 * DesktopScreen alone. The class keeps no state of its own.
 */
#include "max/Sdk.h"

#include "common/Screen.h"
#include "max/Network.h"

namespace sdk::max {

using detail::Network;

// The key is neither checked nor used to start the network; a test reads it back from the call's
// value. Interstitial merely fills the format field, which has no meaning here.
void Sdk::SetSdkKey(std::string sdkKey) {
    auto call = Call::Of("SetSdkKey", Format::Interstitial);
    call.value = std::move(sdkKey);
    Network::Get().Record(std::move(call));
}
void Sdk::InitializeSdk() { Network::Get().Initialize(); }
bool Sdk::IsInitialized() { return Network::Get().initialized(); }

void Sdk::LoadAppOpenAd(const std::string& adUnitId) { Network::Get().Load(Format::AppOpen, adUnitId); }
bool Sdk::IsAppOpenAdReady(const std::string& adUnitId) {
    return Network::Get().IsReady(Format::AppOpen, adUnitId);
}
// Returns nothing, even when the show is refused: the refusal arrives as displayFailed at the next
// frame.
void Sdk::ShowAppOpenAd(const std::string& adUnitId) { Network::Get().Show(Format::AppOpen, adUnitId); }

void Sdk::LoadInterstitial(const std::string& adUnitId) {
    Network::Get().Load(Format::Interstitial, adUnitId);
}
bool Sdk::IsInterstitialReady(const std::string& adUnitId) {
    return Network::Get().IsReady(Format::Interstitial, adUnitId);
}
void Sdk::ShowInterstitial(const std::string& adUnitId) {
    Network::Get().Show(Format::Interstitial, adUnitId);
}

void Sdk::LoadRewardedAd(const std::string& adUnitId) { Network::Get().Load(Format::Rewarded, adUnitId); }
bool Sdk::IsRewardedAdReady(const std::string& adUnitId) {
    return Network::Get().IsReady(Format::Rewarded, adUnitId);
}
void Sdk::ShowRewardedAd(const std::string& adUnitId) { Network::Get().Show(Format::Rewarded, adUnitId); }

void Sdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    Network::Get().CreateView(Format::Banner, adUnitId, position);
}
void Sdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    Network::Get().SetViewBackground(Format::Banner, adUnitId, color);
}
// Only recorded: no unit is looked up and no reload is scheduled, so a banner that was never
// created gives no warning.
void Sdk::StartBannerAutoRefresh(const std::string& adUnitId) {
    Network::Get().Record(Call::Of("StartAutoRefresh", Format::Banner, adUnitId));
}
// Needs an earlier CreateBanner for the same identifier; otherwise Network logs a warning and
// nothing is drawn.
void Sdk::ShowBanner(const std::string& adUnitId) {
    Network::Get().SetViewVisible(Format::Banner, adUnitId, true);
}
void Sdk::HideBanner(const std::string& adUnitId) {
    Network::Get().SetViewVisible(Format::Banner, adUnitId, false);
}

void Sdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    Network::Get().CreateView(Format::MRec, adUnitId, position);
}
void Sdk::StartMRecAutoRefresh(const std::string& adUnitId) {
    Network::Get().Record(Call::Of("StartAutoRefresh", Format::MRec, adUnitId));
}
void Sdk::ShowMRec(const std::string& adUnitId) {
    Network::Get().SetViewVisible(Format::MRec, adUnitId, true);
}
void Sdk::HideMRec(const std::string& adUnitId) {
    Network::Get().SetViewVisible(Format::MRec, adUnitId, false);
}

// Uses the same computation as CreateView, but without the density factor, so layout made from it
// matches the strip: 50 units at density 2 correspond to 100 pixels.
float Sdk::GetAdaptiveBannerHeight() {
    return DesktopScreen::AdaptiveBannerHeight(DesktopScreen::widthUnits());
}

}  // namespace sdk::max
