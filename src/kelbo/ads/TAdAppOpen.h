#pragma once
// Base of app-open adapters.
#include "kelbo/ads/TAdFullScreen.h"

namespace Kelbo {

class TAdAppOpen : public TAdFullScreen {
public:
    std::string_view _adFormat() const override { return "app_open"; }
    // As TAdInter::Show.
    virtual void Show(std::string placement, AdCallback onShowed) {
        ShowWithCallback(placement, std::move(onShowed));
    }
};

}  // namespace Kelbo
