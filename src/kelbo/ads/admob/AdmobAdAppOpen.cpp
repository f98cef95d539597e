/*
 * Requests an app-open ad with the inherited completion, which brings the outcome to the main
 * thread.
 */
#include "kelbo/ads/admob/AdmobAdAppOpen.h"

namespace Kelbo {

void AdmobAdAppOpen::RequestAd(Completion completion) {
    sdk::admob::AppOpenAd::Load(_adUnitId, sdk::admob::AdManagerAdRequest(), std::move(completion));
}

}  // namespace Kelbo
