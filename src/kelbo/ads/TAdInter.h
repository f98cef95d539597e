#pragma once
// Base of interstitial adapters.
#include "kelbo/ads/TAdFullScreen.h"

namespace Kelbo {

class TAdInter : public TAdFullScreen {
public:
    std::string_view _adFormat() const override { return "inter"; }
    // Shows the ad if it is ready. `onShowed` (may be empty) receives exactly one result for this call: at
    // once when nothing is shown, otherwise when the ad has left the screen.
    virtual void Show(std::string placement, AdCallback onShowed) {
        ShowWithCallback(placement, std::move(onShowed));
    }
};

}  // namespace Kelbo
