#pragma once
// Plain values of the first ad network's stand-in (namespace sdk::admob): errors, paid values, rewards,
// requests, banner sizes and anchors.
#include <cstdint>
#include <map>
#include <string>

namespace sdk::admob {

// Error codes the stand-in reports itself; scripted failures may carry any code.
namespace ErrorCode {
constexpr int kInternal = 0;
constexpr int kInvalidRequest = 1;
constexpr int kNetwork = 2;
constexpr int kNoFill = 3;
constexpr int kAlreadyShown = 4;
constexpr int kNotReady = 5;
constexpr int kAnotherAdShowing = 6;
}  // namespace ErrorCode

struct AdError {
    int code = ErrorCode::kInternal;
    std::string message;
    bool operator==(const AdError&) const = default;
};

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

// The revenue of one paid impression.
struct AdValue {
    int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode = "USD";
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class RequestKind { Plain, AdManager };

// A request for one ad. Plain by default; AdManagerAdRequest is the other kind. Extras are text pairs the
// network reads (a collapsible banner's "collapsible" placement, for example).
class AdRequest {
public:
    AdRequest() = default;
    void AddExtra(std::string key, std::string value) { extras_[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string>& extras() const { return extras_; }
    RequestKind kind() const { return kind_; }

protected:
    explicit AdRequest(RequestKind kind) : kind_(kind) {}

private:
    RequestKind kind_ = RequestKind::Plain;
    std::map<std::string, std::string> extras_;
};

class AdManagerAdRequest : public AdRequest {
public:
    AdManagerAdRequest() : AdRequest(RequestKind::AdManager) {}
};

// A banner size in density-independent units.
struct AdSize {
    static constexpr int kFullWidth = -1;  // as wide as the screen
    int width = 0;
    int height = 0;
    // The anchored adaptive banner for the current orientation, `width` units wide (or kFullWidth).
    static AdSize CurrentOrientationAnchoredAdaptive(int width);
    bool operator==(const AdSize&) const = default;
};

// Where a banner view is anchored.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What the network's start-up reports. The game does not examine it.
struct InitializationStatus {
    bool complete = true;
};

namespace detail {
class Network;
// Ads and banner views are made by the network only (their Load, BannerView::Create).
class MadeByNetwork {
    MadeByNetwork() = default;
    friend class Network;
};
}  // namespace detail

}  // namespace sdk::admob
