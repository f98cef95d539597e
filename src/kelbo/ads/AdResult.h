#pragma once
// The outcome of one ad operation, and the enumerations the ad objects and their callers share.
// A result is built fresh for every report and handed to listeners by const reference; nobody changes it
// after it has been raised.
#include <cstdint>
#include <string>

namespace Kelbo {

enum class AdResultType : int32_t {
    Unavailable = 0,  // nothing was shown: not ready, blocked, absent, or another show is on screen
    Success = 1,
    Failed = 2,
};

enum class AdvertiserType : int32_t { None = 0, Applovin = 1, Admob = 2 };

// The nine screen anchors of a banner view. Adapters convert them to their network's anchors and refuse
// the ones their network cannot use.
enum class BannerPosition : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// The same anchors for MREC views.
enum class MRECPosition : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

struct AdResult {
    AdResultType type = AdResultType::Unavailable;
    AdvertiserType advertiser = AdvertiserType::None;
    std::string adUnitId;     // the network's ad unit the operation used
    std::string adFormat;     // "app_open", "banner", "inter", "mrec" or "rewarded"
    std::string networkName;  // the ad source that served the ad, where the network tells it
    std::string placement;    // the caller's placement of a show; empty in load and revenue reports
    float revenue = 0;        // revenue reports only, in the network's reporting currency
    std::string errorCode;    // Failed reports only
    std::string errorMessage;

    bool operator==(const AdResult&) const = default;
};

// "Unavailable", "Success" or "Failed" (what analytics sends as the result's name).
const char* ToString(AdResultType type);

}  // namespace Kelbo
