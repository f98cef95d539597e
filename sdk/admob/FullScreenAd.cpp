/*
 * Keeps the state of one full-screen ad and forwards its loads and shows to Network. A static Load
 * leads to LoadFullScreen, which makes the object; ShowAd passes it to Network::Show, which sets
 * shown_ and the reward handler; notifications return through Notify on the network thread. The
 * ad's mutex guards flags and handlers across both threads, and destroyed_ is never cleared once
 * set.
 */
#include "admob/FullScreenAd.h"

#include "admob/Network.h"

namespace sdk::admob {

// Network::Show sets shown_ only when it accepts a show, so an ad refused because another was on
// screen can still be shown later.
bool FullScreenAd::CanShowAd() const {
    std::lock_guard lock(mutex_);
    return !shown_ && !destroyed_;
}

bool FullScreenAd::destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

void FullScreenAd::Destroy() {
    auto& network = detail::Network::Get();
    {
        std::lock_guard lock(mutex_);
        // A repeated Destroy stops here, so one ad leaves one "Destroy" record.
        if (destroyed_) return;
        destroyed_ = true;
        onPaid_ = nullptr;
        onClosed_ = nullptr;
        onFailedToShow_ = nullptr;
        onRewardEarned_ = nullptr;
    }
    network.Record({"Destroy", format_, adUnitId_, {}, RequestKind::Plain, {}, {}, AdPosition::Bottom});
    // Called after the ad's mutex is released: Network::Show locks the network's mutex and then
    // the ad's, so the opposite order here could deadlock.
    network.Destroyed(this);
}

void FullScreenAd::SetPaidHandler(std::function<void(const AdValue&)> handler) {
    std::lock_guard lock(mutex_);
    // A handler set after Destroy is dropped, so it cannot bring back what Destroy cleared.
    if (!destroyed_) onPaid_ = std::move(handler);
}

void FullScreenAd::SetClosedHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    if (!destroyed_) onClosed_ = std::move(handler);
}

void FullScreenAd::SetFailedToShowHandler(std::function<void(const AdError&)> handler) {
    std::lock_guard lock(mutex_);
    if (!destroyed_) onFailedToShow_ = std::move(handler);
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onRewardEarned) {
    auto& network = detail::Network::Get();
    // Recorded before Network::Show judges the call, so refused and ignored shows count too.
    network.Record({"Show", format_, adUnitId_, {}, RequestKind::Plain, {}, {}, AdPosition::Bottom});
    network.Show(shared_from_this(), std::move(onRewardEarned));
}

void FullScreenAd::Notify(const AdEvent& event) {
    // The handler is copied out and called without the lock: it may call back into this ad.
    std::function<void()> call;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        switch (event.kind) {
            case AdEvent::Kind::Paid:
                if (onPaid_) call = [h = onPaid_, v = event.value] { h(v); };
                break;
            case AdEvent::Kind::RewardEarned:
                if (onRewardEarned_) call = [h = onRewardEarned_, r = event.reward] { h(r); };
                break;
            case AdEvent::Kind::Closed:
                if (onClosed_) call = onClosed_;
                break;
            case AdEvent::Kind::FailedToShow:
                if (onFailedToShow_) call = [h = onFailedToShow_, e = event.error] { h(e); };
                break;
            case AdEvent::Kind::Loaded:
            case AdEvent::Kind::FailedToLoad:
                break;  // a full-screen ad's load is told by its completion
        }
    }
    if (call) call();
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<AppOpenAd> completion) {
    detail::Network::Get().LoadFullScreen<AppOpenAd>(Format::AppOpen, "AppOpenAd", adUnitId, request,
                                                     std::move(completion));
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request,
                          LoadCompletion<InterstitialAd> completion) {
    detail::Network::Get().LoadFullScreen<InterstitialAd>(Format::Interstitial, "InterstitialAd", adUnitId,
                                                          request, std::move(completion));
}

void AdManagerInterstitialAd::Load(const std::string& adUnitId, const AdManagerAdRequest& request,
                                   LoadCompletion<AdManagerInterstitialAd> completion) {
    // Uses the interstitial format, so it draws on the same scripted loads as InterstitialAd; the
    // loader name tells their records apart.
    detail::Network::Get().LoadFullScreen<AdManagerInterstitialAd>(
        Format::Interstitial, "AdManagerInterstitialAd", adUnitId, request, std::move(completion));
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request,
                      LoadCompletion<RewardedAd> completion) {
    detail::Network::Get().LoadFullScreen<RewardedAd>(Format::Rewarded, "RewardedAd", adUnitId, request,
                                                      std::move(completion));
}

}  // namespace sdk::admob
