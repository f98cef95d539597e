/*
 * Decides how loads, shows and banner requests are answered and sends the results to the network
 * thread. A call is recorded, then a queued script decides the outcome, or the desktop policy if
 * there is none. Results go through Deliver, which waits in pending_ and then posts to thread_.
 * Ads and views are tracked by weak_ptr, so tracking does not keep them alive, while a waiting
 * notification holds a shared_ptr and does. mutex_ guards the tracking and the held start-ups;
 * when an ad's own mutex is needed as well, mutex_ is locked first.
 */
#include "admob/Network.h"

#include "common/Overlay.h"
#include "common/Pump.h"
#include "common/Strips.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"

namespace sdk::admob::detail {

namespace {
// What a desktop impression pays: a tenth of a cent, estimated.
AdEvent DesktopPaid() { return AdEvent::Paid(1000, AdValuePrecision::Estimated); }

// Paid and RewardEarned do not count: they arrive while the ad is still on screen.
bool EndsShow(AdEvent::Kind kind) {
    return kind == AdEvent::Kind::Closed || kind == AdEvent::Kind::FailedToShow;
}

Anchor AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return Anchor::TopCenter;
        case AdPosition::Bottom:
            return Anchor::BottomCenter;
        case AdPosition::TopLeft:
            return Anchor::TopLeft;
        case AdPosition::TopRight:
            return Anchor::TopRight;
        case AdPosition::BottomLeft:
            return Anchor::BottomLeft;
        case AdPosition::BottomRight:
            return Anchor::BottomRight;
        case AdPosition::Center:
            return Anchor::Centered;
    }
    return Anchor::BottomCenter;
}

// Relies on Top being the first enumerator and Center the last, with no gaps: the valid values are
// 0 to 6, so -1 and 7 are rejected. A new position belongs between the two and needs a case in
// AnchorOf.
bool Known(AdPosition position) {
    const int p = static_cast<int>(position);
    return p >= static_cast<int>(AdPosition::Top) && p <= static_cast<int>(AdPosition::Center);
}
}  // namespace

Network::Network() : AdNetwork("sdk::admob network") {}

void Network::Deliver(float delay, std::function<void()> callback) {
    pending_.After(delay, [this, callback = std::move(callback)] { thread_.Post(callback); });
}

void Network::Deliver(const std::shared_ptr<FullScreenAd>& ad, std::vector<AdEvent> events, float delay) {
    for (auto& event : events)
        Deliver(delay, [this, ad, event] {
            if (EndsShow(event.kind)) {
                std::lock_guard lock(mutex_);
                // The screen is freed before the handler runs, so a follow-up show it hands on
                // does not find this ad in the way. The comparison protects other ads: if B is
                // refused while A is showing, B's FailedToShow leaves A on screen.
                if (onScreen_.lock() == ad) onScreen_.reset();
            }
            ad->Notify(event);
        });
}

void Network::Deliver(const std::shared_ptr<BannerView>& view, std::vector<AdEvent> events, float delay) {
    for (auto& event : events) Deliver(delay, [view, event] { view->Notify(event); });
}

void Network::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    Record({"Initialize", Format::Banner, {}, {}, RequestKind::Plain, {}, {}, AdPosition::Bottom});
    {
        std::lock_guard lock(mutex_);
        if (initHeld_) {
            // The call is already recorded; only its completion waits, until
            // ReleaseInitialization.
            heldInits_.push_back(std::move(onComplete));
            return;
        }
    }
    Deliver(0, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(InitializationStatus{});
    });
}

void Network::Show(const std::shared_ptr<FullScreenAd>& ad,
                   std::function<void(const Reward&)> onRewardEarned) {
    std::optional<AdError> refusal;
    std::optional<std::vector<AdEvent>> scripted;
    {
        // Both locks are held from the checks to the claim, so the ad cannot be destroyed, nor the
        // screen taken, in between.
        std::lock_guard lock(mutex_);
        std::lock_guard adLock(ad->mutex_);
        if (ad->destroyed_) {
            engine::Log::Warning("sdk::admob: Show of a destroyed ad is ignored");
            return;
        }
        if (ad->shown_) {
            refusal = AdError{ErrorCode::kAlreadyShown, "The ad has already been shown"};
        } else if (onScreen_.lock() || Overlay::Get().isOpen()) {
            // The overlay is asked as well because destroying an ad frees onScreen_ without
            // closing the overlay.
            refusal = AdError{ErrorCode::kAnotherAdShowing, "Another full-screen ad is showing"};
        } else {
            ad->shown_ = true;
            ad->onRewardEarned_ = std::move(onRewardEarned);
            onScreen_ = ad;
            lastShown_[ad->format()] = ad;
            // Taken only for an accepted show, so a refused one leaves the script queued for the
            // next.
            scripted = TakeShowLocked(ad->format());
        }
    }
    if (refusal) {
        Deliver(ad, {AdEvent::FailedToShow(refusal->code, refusal->message)}, 0);
        return;
    }
    // Tests for a script, not for events: a scripted empty list sends nothing, opens no overlay
    // and leaves the ad in onScreen_.
    if (scripted) {
        Deliver(ad, std::move(*scripted), 0);
        return;
    }
    Overlay::Get().Open(std::string(ToString(ad->format())) + " (sdk::admob)", [this, ad] {
        std::vector<AdEvent> end;
        // The reward goes ahead of Closed, so a game that settles the reward on closing already
        // has it.
        if (ad->format() == Format::Rewarded) end.push_back(AdEvent::RewardEarned());
        end.push_back(AdEvent::Closed());
        Deliver(ad, std::move(end), 0);
    });
    Deliver(ad, {DesktopPaid()}, 0);
}

void Network::Destroyed(const FullScreenAd* ad) {
    std::lock_guard lock(mutex_);
    // An expired onScreen_ yields null, which never equals the ad being destroyed.
    if (onScreen_.lock().get() == ad) onScreen_.reset();
}

std::shared_ptr<BannerView> Network::CreateBanner(std::string adUnitId, AdSize size, AdPosition position) {
    // Recorded before the position check, so a rejected creation appears in the calls too.
    Record({"CreateBanner", Format::Banner, adUnitId, {}, RequestKind::Plain, {}, size, position});
    if (!Known(position)) {
        engine::Log::Error("sdk::admob: a banner view cannot be made at position " +
                           std::to_string(static_cast<int>(position)));
        return nullptr;
    }
    auto view = std::make_shared<BannerView>(MadeByNetwork{}, std::move(adUnitId), size, position);
    view->strip_ = Strips::Get().Add(Overlay::kTitle, AnchorOf(position), view->widthInPixels(),
                                     view->heightInPixels(), true);
    std::lock_guard lock(mutex_);
    lastBanner_ = view;
    return view;
}

void Network::LoadBanner(const std::shared_ptr<BannerView>& view, const AdRequest& request) {
    Record({"LoadBanner",
            Format::Banner,
            view->adUnitId(),
            {},
            request.kind(),
            request.extras(),
            view->size_,
            view->position()});
    if (view->destroyed()) {
        engine::Log::Warning("sdk::admob: LoadAd of a destroyed banner view is ignored");
        return;
    }
    // Only the presence of the key counts here, not its value.
    if (request.extras().count("collapsible"))
        Strips::Get().SetLabel(view->strip_, std::string(Overlay::kTitle) + " (collapsible)");
    auto scripted = TakeLoad(Format::Banner);
    const LoadOutcome outcome = scripted ? *scripted : LoadOutcome::Fill();
    // A view is told either loaded or failed, so Empty and FillWithError count as failures as
    // well. Empty carries a default error: code 0 and no message.
    if (outcome.kind != LoadOutcome::Kind::Fill) {
        Deliver(view, {AdEvent::FailedToLoad(outcome.error.code, outcome.error.message)}, 0);
        return;
    }
    // A scripted fill sends Loaded alone; a test that wants revenue sends Paid itself.
    if (scripted) {
        Deliver(view, {AdEvent::Loaded()}, 0);
        return;
    }
    // The desktop fill pays for its impression, once the ad is on screen: at once when the view is shown,
    // else at its next Show.
    Deliver(Control::kFillDelay, [view] {
        view->Notify(AdEvent::Loaded());
        // Runs after Loaded in the same callback, so the game hears of the ad before its revenue.
        if (view->TakeImpression(true)) view->Notify(DesktopPaid());
    });
}

void Network::PayShownImpression(const std::shared_ptr<BannerView>& view) {
    Deliver(0, [view] { view->Notify(DesktopPaid()); });
}

bool Network::Send(Format format, std::vector<AdEvent> events) {
    if (format == Format::Banner) {
        std::shared_ptr<BannerView> view;
        {
            std::lock_guard lock(mutex_);
            view = lastBanner_.lock();
        }
        if (!view || view->destroyed()) return false;
        Deliver(view, std::move(events), 0);
        return true;
    }
    std::shared_ptr<FullScreenAd> ad;
    {
        std::lock_guard lock(mutex_);
        // Closing does not clear lastShown_, so a closed ad can still be sent events. A format
        // with no show yet gets an empty entry here, and Send returns false.
        ad = lastShown_[format].lock();
    }
    if (!ad || ad->destroyed()) return false;
    Deliver(ad, std::move(events), 0);
    return true;
}

void Network::HoldInitialization() {
    std::lock_guard lock(mutex_);
    initHeld_ = true;
}

void Network::ReleaseInitialization() {
    std::vector<std::function<void(const InitializationStatus&)>> held;
    {
        std::lock_guard lock(mutex_);
        initHeld_ = false;
        // Swapped out under the lock and delivered after it, in the order the calls came in.
        held.swap(heldInits_);
    }
    for (auto& onComplete : held)
        Deliver(0, [onComplete] {
            if (onComplete) onComplete(InitializationStatus{});
        });
}

void Network::Reset() {
    std::lock_guard lock(mutex_);
    ClearScripts();
    lastShown_.clear();
    lastBanner_.reset();
    onScreen_.reset();
    initHeld_ = false;
    // Held completions are dropped without being called.
    heldInits_.clear();
}

}  // namespace sdk::admob::detail
