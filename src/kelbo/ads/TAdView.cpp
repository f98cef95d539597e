#include "kelbo/ads/TAdView.h"

#include "core/Log.h"

namespace Kelbo {

void TAdView::Show(std::string /*placement*/) {
    if (disabled()) return;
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

void TAdView::ReportInvalidPosition(int32_t position) {
    const std::string message =
        "position " + std::to_string(position) + " is not an anchor this network can use";
    engine::Log::Error(name() + " (" + std::string(_adFormat()) + "): " + message);
    ReportLoadFailure(_adUnitId, "position", message);
}

}  // namespace Kelbo
