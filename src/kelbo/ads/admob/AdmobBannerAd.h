#pragma once
// What the first network's two banners (the plain adaptive banner and the collapsible one) share: the view
// they build in Load at full screen width and their anchor, its three notifications, the size written into
// `bannerSize` after each load outcome, and the retry of failed loads.
//
// Notifications arrive on the network's thread and only hand a step to the main-thread executor. A step that
// concerns a view the adapter has destroyed since (a reload replaced it) is dropped.
#include <memory>
#include <optional>

#include "admob/BannerView.h"
#include "kelbo/ads/TAdBanner.h"
#include "kelbo/tessary/Tessary.h"

namespace Kelbo {

class AdmobBannerAd : public TAdBanner {
public:
    // Editor fields.
    Vector2Reference bannerSize;  // (width, height) of the view in screen pixels, after each load outcome
    BannerPosition position = BannerPosition::BottomCenter;

    AdvertiserType _advertiserType() const override { return AdvertiserType::Admob; }

    // The network's anchor for `position`; nothing when this banner cannot be anchored there.
    virtual std::optional<sdk::admob::AdPosition> ConvertBannerPosition() const = 0;

    const std::shared_ptr<sdk::admob::BannerView>& bannerView() const { return _bannerView; }

protected:
    int32_t positionValue() const override { return static_cast<int32_t>(position); }
    bool PositionUsable() const override { return ConvertBannerPosition().has_value(); }
    void DisplayView() override;
    void HideView() override;

    // Destroys the view held and builds a new one with the three handlers attached; false if the network
    // refused to build it.
    bool CreateView();
    void DestroyBanner();

    // The steps of the view's notifications, on the main thread.
    virtual void OnBannerAdLoaded();
    virtual void OnBannerAdFailedToLoad(const sdk::admob::AdError& error);
    void OnAdRevenuePaidEvent(const sdk::admob::AdValue& value);

    std::shared_ptr<sdk::admob::BannerView> _bannerView;

private:
    void WriteBannerSize();
};

}  // namespace Kelbo
