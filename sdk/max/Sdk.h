#pragma once
// The second ad network's calls, addressed by ad-unit identifier. Outcomes come back through Callbacks.
//
// Threads: main thread, except that the Load calls and the readiness tests may also be made from a callback
// on the network thread (a hidden ad is commonly reloaded there).
#include <string>

#include "core/Math.h"
#include "max/Types.h"

namespace sdk::max {

class Sdk {
public:
    static void SetSdkKey(std::string sdkKey);
    // Starts the network; Callbacks::sdkInitialized follows on the network thread. Loads before it has
    // started fail with NotInitialized.
    static void InitializeSdk();
    static bool IsInitialized();

    static void LoadAppOpenAd(const std::string& adUnitId);
    static bool IsAppOpenAdReady(const std::string& adUnitId);
    static void ShowAppOpenAd(const std::string& adUnitId);

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId);

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId);

    // A view starts hidden and loads at once; an anchor outside AdViewPosition is refused with an error
    // line. Creating a view for an identifier that has one replaces it.
    static void CreateBanner(const std::string& adUnitId, AdViewPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    static void StartBannerAutoRefresh(const std::string& adUnitId);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);

    static void CreateMRec(const std::string& adUnitId, AdViewPosition position);
    static void StartMRecAutoRefresh(const std::string& adUnitId);
    static void ShowMRec(const std::string& adUnitId);
    static void HideMRec(const std::string& adUnitId);

    // Height, in density-independent units, of an adaptive banner as wide as the screen.
    static float GetAdaptiveBannerHeight();
};

}  // namespace sdk::max
