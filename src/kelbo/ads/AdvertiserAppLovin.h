#pragma once
// The network entry of the second ad network: starts its SDK with the configured key and serves app-open,
// interstitial, banner, MREC and rewarded video (never the collapsible banner).
#include "kelbo/ads/TAdvertiser.h"

namespace Kelbo {

class AdvertiserAppLovin : public TAdvertiser {
public:
    AdvertiserType advertiserType() const override { return AdvertiserType::Applovin; }

protected:
    // The SDK reports its start on its own thread; the report is posted to the main thread, and only that
    // step touches this entry (and is dropped if the entry is gone by then).
    void StartNetwork() override;
    bool ServesCollapsibleBanner() const override { return false; }
    bool ServesMREC() const override { return true; }
};

}  // namespace Kelbo
