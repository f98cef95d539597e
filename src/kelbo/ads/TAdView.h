#pragma once
// What banners and MRECs share: the game's wish to have the view on screen (`_isUsed`), and showing and
// hiding by the game and by full-screen ads. Adapters add the network steps DisplayView / HideView, and
// check their `position` at the start of Load: an anchor the network cannot use is reported with
// ReportInvalidPosition before anything is created, destroyed or requested, and touches no other ad.
#include <cstdint>
#include <string>

#include "kelbo/ads/TControllableAd.h"

namespace Kelbo {

class TAdView : public TControllableAd {
public:
    // Marks the view as wanted and displays it once the ad has an ad unit. Nothing while disabled. The
    // placement is not reported.
    virtual void Show(std::string placement);
    // Marks the view as not wanted and hides it.
    virtual void Hide();
    void ShowByOther() override;
    void HideByOther() override;

    bool isUsed() const { return _isUsed; }

protected:
    virtual void DisplayView() = 0;
    virtual void HideView() = 0;
    // Logs the fault and raises a Failed load report with errorCode "position"; no retry.
    void ReportInvalidPosition(int32_t position);

    bool _isUsed = false;
};

}  // namespace Kelbo
