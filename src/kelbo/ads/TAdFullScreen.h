#pragma once
// What the full-screen formats (app-open, interstitial, rewarded video) share: the show with its hide,
// block and show-again lists, and the show report when the ad leaves the screen. Adapters add HasLoadedAd
// and PresentAd, and report the network's close and display failure with AdClosed / AdFailedToDisplay.
//
// One show at a time: a Show while an ad of this object is on screen answers its own caller Unavailable at
// once and leaves the show in progress, its placement and its callbacks alone.
#include <string>

#include "kelbo/ads/TAd.h"

namespace Kelbo {

class TAdFullScreen : public TAd {
public:
    // Not disabled, the network holds a loaded ad, and no block is in force.
    bool IsReady() const override;
    // True from the moment the network is asked to show until it reports the close or a display failure.
    bool showing() const { return _showing; }

protected:
    virtual bool HasLoadedAd() const = 0;
    // Asks the network to put the loaded ad on screen.
    virtual void PresentAd() = 0;
    // A Show found the ad not ready; the Unavailable report follows. For networks that hand out an ad
    // object which can stop being showable while it is held: the place to let it go and load another.
    virtual void NotReadyAtShow() {}

    // Answers the caller Unavailable when a show is already on screen; returns whether it did.
    bool RefuseDuringShow(const std::string& placement, const AdCallback& onShowed);
    // The show with the callbacks already stored: not ready → Unavailable at once; otherwise hide the views,
    // remember the placement, lay the blocks and present the ad.
    void ShowStored(const std::string& placement);
    // Show for formats with one callback.
    void ShowWithCallback(const std::string& placement, AdCallback onShowed);

    // The network reports that the ad left the screen / could not be displayed. Ignored when no show of
    // this object is in progress (a late or repeated notification).
    void AdClosed(std::string adUnitId, std::string networkName = {});
    void AdFailedToDisplay(std::string adUnitId, std::string errorCode, std::string errorMessage);

    // Takes a callback out of its field, so that one which shows again keeps the new show's callback.
    static void Deliver(AdCallback& slot, AdResultGameEvent* event, const AdResult& result);

    AdCallback _actionShowed;

private:
    void EndShow(const AdResult& result);
    bool _showing = false;
};

}  // namespace Kelbo
