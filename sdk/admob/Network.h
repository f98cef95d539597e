#pragma once
// Internal: the state of the first network's stand-in behind its ads, views and control side. Locked: the
// game calls in on the main thread while handlers run on the network thread and may call back in.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "admob/BannerView.h"
#include "admob/Control.h"
#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "common/AdNetwork.h"

namespace sdk::admob::detail {

class Network : public AdNetwork<Network, Format, LoadOutcome, AdEvent, Call> {
public:
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);

    template <class T>
    void LoadFullScreen(Format format, const char* loader, const std::string& adUnitId,
                        const AdRequest& request, LoadCompletion<T> completion);
    void Show(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onRewardEarned);
    void Destroyed(const FullScreenAd* ad);

    std::shared_ptr<BannerView> CreateBanner(std::string adUnitId, AdSize size, AdPosition position);
    void LoadBanner(const std::shared_ptr<BannerView>& view, const AdRequest& request);
    // The impression of a desktop fill that waited for the view to be shown.
    void PayShownImpression(const std::shared_ptr<BannerView>& view);

    // Control side (scripts and records: AdNetwork).
    bool Send(Format format, std::vector<AdEvent> events);
    void HoldInitialization();
    void ReleaseInitialization();
    void Reset();

private:
    friend class AdNetwork<Network, Format, LoadOutcome, AdEvent, Call>;
    Network();
    // Runs `callback` on the network thread at the start of the frame in which `delay` seconds have passed;
    // dropped if Reset comes first.
    void Deliver(float delay, std::function<void()> callback);
    void Deliver(const std::shared_ptr<FullScreenAd>& ad, std::vector<AdEvent> events, float delay);
    void Deliver(const std::shared_ptr<BannerView>& view, std::vector<AdEvent> events, float delay);

    std::map<Format, std::weak_ptr<FullScreenAd>> lastShown_;
    std::weak_ptr<BannerView> lastBanner_;
    std::weak_ptr<FullScreenAd> onScreen_;  // shown, and neither closed nor failed yet
    bool initHeld_ = false;
    std::vector<std::function<void(const InitializationStatus&)>> heldInits_;
};

template <class T>
void Network::LoadFullScreen(Format format, const char* loader, const std::string& adUnitId,
                             const AdRequest& request, LoadCompletion<T> completion) {
    Record({"Load", format, adUnitId, loader, request.kind(), request.extras(), {}, AdPosition::Bottom});
    auto scripted = TakeLoad(format);
    const LoadOutcome outcome = scripted ? *scripted : LoadOutcome::Fill();
    using Kind = LoadOutcome::Kind;
    std::shared_ptr<T> ad;
    if (outcome.kind == Kind::Fill || outcome.kind == Kind::FillWithError)
        ad = std::make_shared<T>(MadeByNetwork{}, adUnitId);
    std::optional<AdError> error;
    if (outcome.kind != Kind::Fill && outcome.kind != Kind::Empty) error = outcome.error;
    Deliver(scripted ? 0.0f : Control::kFillDelay, [ad, error, completion = std::move(completion)] {
        if (completion) completion(ad, error);
    });
}

}  // namespace sdk::admob::detail
