#pragma once
// An ad that other ads may take off the screen and offer again: the view formats (banner, MREC).
#include "kelbo/ads/TAd.h"

namespace Kelbo {

class TControllableAd : public TAd {
public:
    // A full-screen ad has gone: shows the view again if the game wants it.
    virtual void ShowByOther() = 0;
    // A full-screen ad comes: hides the view; what the game wants is kept.
    virtual void HideByOther() = 0;
};

}  // namespace Kelbo
