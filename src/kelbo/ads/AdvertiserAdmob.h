#pragma once
// The network entry of the first ad network: starts its SDK and serves app-open, interstitial, banner,
// collapsible banner and rewarded video (never the MREC).
#include "kelbo/ads/TAdvertiser.h"

namespace Kelbo {

class AdvertiserAdmob : public TAdvertiser {
public:
    AdvertiserType advertiserType() const override { return AdvertiserType::Admob; }

protected:
    // The SDK completes on its own thread; the completion is handed to its main-thread executor, and only
    // that step touches this entry (and is dropped if the entry is gone by then).
    void StartNetwork() override;
    bool ServesCollapsibleBanner() const override { return true; }
    bool ServesMREC() const override { return false; }
};

}  // namespace Kelbo
