#pragma once
// What banners and MRECs share: the game's wish to have the view on screen (`_isUsed`), and showing and
// hiding by the game and by full-screen ads. Adapters add the network steps DisplayView / HideView and say
// whether their `position` is an anchor their network can use: one it cannot is reported at Init, before
// anything is subscribed, created or requested, and leaves that view inert (no ad unit) without touching any
// other ad.
#include <cstdint>
#include <string>

#include "kelbo/ads/TControllableAd.h"

namespace Kelbo {

class TAdView : public TControllableAd {
public:
    // As TAd::Init, after the anchor check.
    void Init(std::string adUnitId) override;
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
    // The configured anchor, and whether the network can anchor a view there (views without an anchor of
    // their own have nothing to refuse).
    virtual int32_t positionValue() const { return 0; }
    virtual bool PositionUsable() const { return true; }

    // Logs the fault and raises a Failed load report with errorCode "position"; no retry.
    void ReportInvalidPosition(const std::string& adUnitId);

    bool _isUsed = false;
};

}  // namespace Kelbo
