#pragma once
// Full-screen ads of the first network: app-open, interstitial and rewarded. Each successful load hands out
// one ad object; the holder owns it (shared with the network while a notification is on its way) and asks
// the network to Destroy it before it lets go.
//
// Threads: Load, Show, CanShowAd and Destroy are main-thread calls. The load completion and every handler
// run on the network's own thread; hand the work to MainThreadExecutor (admob/MobileAds.h) before touching
// game state. A handler may call any method of its ad. After Destroy no handler of the ad is called.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "admob/Control.h"
#include "admob/Types.h"

namespace sdk::admob {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    Format format() const { return format_; }

    // True while the ad can still be shown: loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    void Destroy();
    bool destroyed() const;

    // Revenue of the impression.
    void SetPaidHandler(std::function<void(const AdValue&)> handler);
    // The user dismissed the ad.
    void SetClosedHandler(std::function<void()> handler);
    // The ad could not be shown.
    void SetFailedToShowHandler(std::function<void(const AdError&)> handler);

protected:
    FullScreenAd(Format format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {}
    void ShowAd(std::function<void(const Reward&)> onRewardEarned);

private:
    friend class detail::Network;
    // Network thread: delivers one notification to the handler attached now.
    void Notify(const AdEvent& event);

    const Format format_;
    const std::string adUnitId_;
    mutable std::mutex mutex_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::function<void(const AdValue&)> onPaid_;
    std::function<void()> onClosed_;
    std::function<void(const AdError&)> onFailedToShow_;
    std::function<void(const Reward&)> onRewardEarned_;
};

template <class T>
using LoadCompletion = std::function<void(std::shared_ptr<T> ad, std::optional<AdError> error)>;

class AppOpenAd : public FullScreenAd {
public:
    // Asks for an app-open ad; `completion` runs later on the network thread with the ad or nothing, and an
    // error or nothing.
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<AppOpenAd> completion);
    void Show() { ShowAd(nullptr); }

    AppOpenAd(detail::MadeByNetwork, std::string adUnitId)
        : FullScreenAd(Format::AppOpen, std::move(adUnitId)) {}
};

class InterstitialAd : public FullScreenAd {
public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<InterstitialAd> completion);
    void Show() { ShowAd(nullptr); }

    InterstitialAd(detail::MadeByNetwork, std::string adUnitId)
        : FullScreenAd(Format::Interstitial, std::move(adUnitId)) {}
};

// The interstitial loader of the network's ad-manager side; what it loads is an ordinary interstitial.
class AdManagerInterstitialAd : public InterstitialAd {
public:
    static void Load(const std::string& adUnitId, const AdManagerAdRequest& request,
                     LoadCompletion<AdManagerInterstitialAd> completion);

    AdManagerInterstitialAd(detail::MadeByNetwork key, std::string adUnitId)
        : InterstitialAd(key, std::move(adUnitId)) {}
};

class RewardedAd : public FullScreenAd {
public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<RewardedAd> completion);
    // `onRewardEarned` runs on the network thread when the user has earned the reward; may be empty.
    void Show(std::function<void(const Reward&)> onRewardEarned) { ShowAd(std::move(onRewardEarned)); }

    RewardedAd(detail::MadeByNetwork, std::string adUnitId)
        : FullScreenAd(Format::Rewarded, std::move(adUnitId)) {}
};

}  // namespace sdk::admob
