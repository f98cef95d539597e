#pragma once
// Plain values of the second ad network's stand-in (namespace sdk::max).
#include <string>

namespace sdk::max {

// Error codes of the network. Scripted failures may carry any number; ToString gives a member's name, or the
// number of a code that has none.
enum class ErrorCode : int {
    Unspecified = -1,
    NoFill = 204,
    NetworkError = -100,
    LoadFailed = -101,
    DisplayFailed = -102,
    AlreadyShowing = -103,
    NotReady = -104,
    NotInitialized = -105,
};
std::string ToString(ErrorCode code);

struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
};

// What the network tells about the ad a callback concerns.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;     // "APPOPEN", "INTER", "REWARDED", "BANNER", "MREC"
    std::string networkName;  // the ad source that served it
    double revenue = 0;       // revenue-paid callbacks: what the impression paid
    std::string revenuePrecision;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// The nine anchors of banner and MREC views.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// What the network reports when it has started. The game does not examine it.
struct SdkConfiguration {
    bool initialized = true;
};

}  // namespace sdk::max
