#pragma once
// The ad configuration of assets/ads.json: the networks in the order they are started, with their ad units
// and SDK key, and for each format the network that serves it and the block duration laid on it.
//
//   { "networks": [ { "network": "admob", "disabled": false,
//                     "android": { "appOpenId": "...", "bannerId": "...", "collapsibleBannerId": "...",
//                                  "mrecId": "...", "interstitialId": "...", "rewardedAdId": "...",
//                                  "sdkKey": "..." } } ],
//     "formats": { "appOpen": { "network": "admob", "blockDuration": 30 }, "interstitial": {...},
//                  "banner": { "network": "admob", "position": "BottomCenter" }, "collapsibleBanner": {...},
//                  "mrec": {...}, "rewardedVideo": {...} } }
//
// Networks are "applovin" or "admob"; a format's network may be "none". A view's "position" is one of the
// nine anchors by name ("TopLeft", "TopCenter", "TopRight", "Centered", "CenterLeft", "CenterRight",
// "BottomLeft", "BottomCenter", "BottomRight"); whether its network can anchor it there is the ad object's
// check. Every member is optional except each network's "network"; unknown members are ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelbo/ads/AdResult.h"
#include "kelbo/ads/SOAdConfig.h"

namespace Kelbo {

class KelboAdManager;
class TAdvertiser;

struct AdNetworkSettings {
    AdvertiserType network = AdvertiserType::None;
    bool disabled = false;
    SOAdConfig android;
};

struct AdFormatSettings {
    AdvertiserType network = AdvertiserType::None;
    std::optional<float> blockDuration;      // seconds; the ad object's own value when absent
    std::optional<BannerPosition> position;  // views: the anchor; the ad object's own when absent
};

struct AdSettings {
    static constexpr const char* FileName = "ads.json";

    std::vector<AdNetworkSettings> networks;
    AdFormatSettings appOpen, interstitial, banner, collapsibleBanner, mrec, rewardedVideo;

    // Never throws. On a fault returns nothing and says why in `error`.
    static std::optional<AdSettings> Parse(std::string_view json, std::string& error);
    // Reads (a regular file of at most engine::kMaxConfigFileBytes) and parses a file; a fault is logged
    // and yields nothing: no network is started then.
    static std::optional<AdSettings> LoadFile(const std::string& path);

    // Wires a manager that has not started yet to the network entries built under it (one per network
    // kind): each named network's configuration (a Resources asset "Ads/<network>") and disabled flag, the
    // start order, the chosen ad object of each format and its block duration. A network or format object
    // the configuration names but the entries lack is logged and left out.
    void ApplyTo(KelboAdManager& manager, const std::vector<TAdvertiser*>& entries) const;
};

}  // namespace Kelbo
