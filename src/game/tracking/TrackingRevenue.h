#pragma once
// A place for paid-impression results to be bound to, apart from the analytics senders: it sends nothing
// (ad revenue goes to analytics through TrackingAd::LogAdPaid).
#include "core/Component.h"
#include "kelbo/ads/AdResult.h"

namespace Game {

class TrackingRevenue : public engine::Component {
public:
    void LogAdPaid(const Kelbo::AdResult&) {}
};

}  // namespace Game
