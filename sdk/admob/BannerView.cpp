/*
 * Holds one banner's state between its owner and the shared ad network. LoadAd passes the banner
 * to the network; Notify takes events back, updates the state and runs the matching handler. Show
 * and Hide switch the strip's visibility, and an impression is paid once a fill and visibility
 * come together. mutex_ guards the flags and handlers, and destroyed_ is final: after Destroy,
 * events and new handlers are ignored.
 */
#include "admob/BannerView.h"

#include "admob/Network.h"
#include "common/Screen.h"
#include "common/Strips.h"

namespace sdk::admob {

namespace {
// 320 units at density 2 give 640 pixels; kFullWidth is a marker, not a length, so it takes the
// screen's own width.
float WidthPixels(const AdSize& size) {
    return size.width == AdSize::kFullWidth ? DesktopScreen::widthPixels()
                                            : static_cast<float>(size.width) * DesktopScreen::density();
}
}  // namespace

AdSize AdSize::CurrentOrientationAnchoredAdaptive(int width) {
    const float units = width == kFullWidth ? DesktopScreen::widthUnits() : static_cast<float>(width);
    // The returned width keeps the kFullWidth marker, which WidthPixels resolves later; the height
    // loses its fraction.
    return {width, static_cast<int>(DesktopScreen::AdaptiveBannerHeight(units))};
}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    return detail::Network::Get().CreateBanner(std::move(adUnitId), size, position);
}

BannerView::BannerView(detail::MadeByNetwork, std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position),
      widthPixels_(WidthPixels(size)),
      heightPixels_(static_cast<float>(size.height) * DesktopScreen::density()) {}

BannerView::~BannerView() { Strips::Get().Remove(strip_); }

void BannerView::LoadAd(const AdRequest& request) {
    // shared_from_this needs a banner already owned by a shared_ptr, as Create returns.
    detail::Network::Get().LoadBanner(shared_from_this(), request);
}

void BannerView::Show() {
    auto& network = detail::Network::Get();
    // Comes before the destroyed check, so a Show on a destroyed banner is recorded too.
    network.Record({"ShowBanner", Format::Banner, adUnitId_, {}, RequestKind::Plain, {}, size_, position_});
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        visible_ = true;
        Strips::Get().SetVisible(strip_, true);
    }
    // TakeImpression locks mutex_ itself, so the block above must release it first.
    if (TakeImpression(false)) network.PayShownImpression(shared_from_this());
}

// A fill while hidden leaves the impression due and returns false; the next Show then gets true
// and clears it, so a second Show pays nothing until another fill.
bool BannerView::TakeImpression(bool filled) {
    std::lock_guard lock(mutex_);
    if (destroyed_) return false;
    if (filled) impressionDue_ = true;
    if (!visible_ || !impressionDue_) return false;
    impressionDue_ = false;
    return true;
}

void BannerView::Hide() {
    auto& network = detail::Network::Get();
    network.Record({"HideBanner", Format::Banner, adUnitId_, {}, RequestKind::Plain, {}, size_, position_});
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    visible_ = false;
    Strips::Get().SetVisible(strip_, false);
}

void BannerView::Destroy() {
    auto& network = detail::Network::Get();
    {
        std::lock_guard lock(mutex_);
        // A second Destroy returns here, so DestroyBanner is recorded once.
        if (destroyed_) return;
        destroyed_ = true;
        visible_ = false;
        onLoaded_ = nullptr;
        onFailedToLoad_ = nullptr;
        onPaid_ = nullptr;
    }
    Strips::Get().Remove(strip_);
    network.Record(
        {"DestroyBanner", Format::Banner, adUnitId_, {}, RequestKind::Plain, {}, size_, position_});
}

bool BannerView::visible() const {
    std::lock_guard lock(mutex_);
    return visible_;
}

bool BannerView::loaded() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

bool BannerView::destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

void BannerView::SetLoadedHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    if (!destroyed_) onLoaded_ = std::move(handler);
}

void BannerView::SetFailedToLoadHandler(std::function<void(const AdError&)> handler) {
    std::lock_guard lock(mutex_);
    if (!destroyed_) onFailedToLoad_ = std::move(handler);
}

void BannerView::SetPaidHandler(std::function<void(const AdValue&)> handler) {
    std::lock_guard lock(mutex_);
    if (!destroyed_) onPaid_ = std::move(handler);
}

void BannerView::Notify(const AdEvent& event) {
    // The handler is copied under the lock and run after its release, so it may call Hide, Destroy
    // or a setter on this banner without deadlocking on mutex_.
    std::function<void()> call;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        switch (event.kind) {
            case AdEvent::Kind::Loaded:
                loaded_ = true;
                Strips::Get().SetFilled(strip_, true);
                if (onLoaded_) call = onLoaded_;
                break;
            case AdEvent::Kind::FailedToLoad:
                if (onFailedToLoad_) call = [h = onFailedToLoad_, e = event.error] { h(e); };
                break;
            case AdEvent::Kind::Paid:
                if (onPaid_) call = [h = onPaid_, v = event.value] { h(v); };
                break;
            case AdEvent::Kind::RewardEarned:
            case AdEvent::Kind::Closed:
            case AdEvent::Kind::FailedToShow:
                break;  // not a banner's notifications
        }
    }
    if (call) call();
}

}  // namespace sdk::admob
