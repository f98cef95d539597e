/*
 * Carries one full-screen show from the caller's request to its report. A Show is first tested
 * against a show in progress, then its callback is stored and ShowStored presents the ad; the
 * network's later AdClosed or AdFailedToDisplay both end in EndShow. `_showing` and `_placement`
 * link the two halves, since the network's report does not carry the placement.
 */
#include "kelbo/ads/TAdFullScreen.h"

#include <utility>

#include "core/Log.h"
#include "kelbo/ads/TControllableAd.h"

namespace Kelbo {

bool TAdFullScreen::IsReady() const { return !disabled() && HasLoadedAd() && !blocked(); }

// Must run before a caller stores its callbacks: `onShowed` is answered directly, because
// `_actionShowed` still belongs to the show on screen.
bool TAdFullScreen::RefuseDuringShow(const std::string& placement, const AdCallback& onShowed) {
    if (!_showing) return false;
    AdResult result = MakeResult(AdResultType::Unavailable, _adUnitId);
    result.placement = placement;
    Raise(eventShowResult, result);
    onShowed(result);
    return true;
}

void TAdFullScreen::ShowStored(const std::string& placement) {
    if (!IsReady()) {
        NotReadyAtShow();
        AdResult result = MakeResult(AdResultType::Unavailable, _adUnitId);
        result.placement = placement;
        Deliver(_actionShowed, eventShowResult, result);
        return;
    }
    for (auto& view : HideListOnShow)
        if (TControllableAd* v = view.Get()) v->HideByOther();
    _placement = placement;
    // Laid after the IsReady test above, so an ad that stands in its own block list still gets
    // this show and is blocked for the next.
    for (auto& ad : BlockListOnShow)
        if (TAd* a = ad.Get()) a->BlockByOther();
    // Set before the network is asked: it may report a display failure at once.
    _showing = true;
    PresentAd();
}

void TAdFullScreen::ShowWithCallback(const std::string& placement, AdCallback onShowed) {
    if (RefuseDuringShow(placement, onShowed)) return;
    _actionShowed = std::move(onShowed);
    ShowStored(placement);
}

void TAdFullScreen::AdClosed(std::string adUnitId, std::string networkName) {
    AdResult result = MakeResult(AdResultType::Success, std::move(adUnitId));
    result.placement = _placement;
    result.networkName = std::move(networkName);
    EndShow(result);
}

void TAdFullScreen::AdFailedToDisplay(std::string adUnitId, std::string errorCode, std::string errorMessage) {
    AdResult result = MakeResult(AdResultType::Failed, std::move(adUnitId));
    result.placement = _placement;
    result.errorCode = std::move(errorCode);
    result.errorMessage = std::move(errorMessage);
    EndShow(result);
}

void TAdFullScreen::EndShow(const AdResult& result) {
    if (!_showing) {
        engine::Log::Warning(name() + " (" + std::string(_adFormat()) +
                             "): the network ended a show that was not in progress; ignored");
        return;
    }
    // Cleared before the callback runs, otherwise a Show made from that callback would be refused
    // as a second one.
    _showing = false;
    Load();
    for (auto& view : ShowAgainListOnHide)
        if (TControllableAd* v = view.Get()) v->ShowByOther();
    Deliver(_actionShowed, eventShowResult, result);
}

void TAdFullScreen::Deliver(AdCallback& slot, AdResultGameEvent* event, const AdResult& result) {
    // The slot is already empty when the event is raised, so a callback stored by a listener that
    // shows again is not overwritten either.
    AdCallback callback = std::exchange(slot, nullptr);
    Raise(event, result);
    callback(result);
}

}  // namespace Kelbo
