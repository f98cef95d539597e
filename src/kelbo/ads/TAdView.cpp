/*
 * Shows and hides a view by two conditions: the game's wish in `_isUsed`, and a non-empty ad unit,
 * which an unusable position prevents Init from setting.
 */
#include "kelbo/ads/TAdView.h"

#include "core/Log.h"

namespace Kelbo {

void TAdView::Init(std::string adUnitId) {
    if (disabled()) return;
    if (!PositionUsable()) {
        ReportInvalidPosition(adUnitId);
        return;
    }
    TAd::Init(std::move(adUnitId));
}

void TAdView::Show(std::string /*placement*/) {
    if (disabled()) return;
    // Recorded even without an ad unit, so a Show before Init is remembered and ShowByOther can
    // act on it later.
    _isUsed = true;
    if (!_adUnitId.empty()) DisplayView();
}

void TAdView::Hide() {
    _isUsed = false;
    if (!_adUnitId.empty()) HideView();
}

void TAdView::ShowByOther() {
    if (_isUsed && !_adUnitId.empty()) DisplayView();
}

void TAdView::HideByOther() {
    if (!_adUnitId.empty()) HideView();
}

void TAdView::ReportInvalidPosition(const std::string& adUnitId) {
    const std::string message =
        "position " + std::to_string(positionValue()) + " is not an anchor this network can use";
    engine::Log::Error(name() + " (" + std::string(_adFormat()) + "): " + message);
    ReportLoadFailure(adUnitId, "position", message);
}

}  // namespace Kelbo
