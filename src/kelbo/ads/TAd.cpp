/*
 * Holds what the ad objects share: start-up, the block counter, the retry schedule and the
 * building of results. Network adapters report into LoadSucceeded and LoadFailed, which update the
 * retry count and raise the matching event; a failure leads back to Load after a growing delay.
 */
#include "kelbo/ads/TAd.h"

#include <algorithm>
#include <cmath>

namespace Kelbo {

void TAd::Init(std::string adUnitId) {
    if (disabled()) return;
    _adUnitId = std::move(adUnitId);
    // The callbacks are subscribed before the first Load so that its outcome finds them in place.
    if (_adUnitId.empty()) return;
    SubscribeNetwork();
    Load();
}

// One failure gives 2 seconds, three give 8, and six or more stay at 64.
float TAd::GetRetryDuration() const { return std::exp2(static_cast<float>(std::clamp(_currentRetry, 0, 6))); }

void TAd::BlockByOther() { BlockInDuration(refBlockDuration.Value()); }

// Blocks are counted, not merged: with one of 30 and one of 10 seconds laid together, the ad is
// free after 30.
void TAd::BlockInDuration(float duration) {
    // An invocation rather than a routine: it is not stopped when the object is deactivated, so a block
    // can never stay in force for good.
    ++_blockCount;
    Invoke("EndBlock", duration, [this] { --_blockCount; });
}

void TAd::OnAdPaid(float revenue, std::string netWorkName) {
    AdResult result = MakeResult(AdResultType::Unavailable, _adUnitId);
    result.networkName = std::move(netWorkName);
    result.revenue = revenue;
    Raise(eventPaidResult, result);
}

AdResult TAd::MakeResult(AdResultType type, std::string adUnitId) const {
    AdResult result;
    result.type = type;
    result.advertiser = _advertiserType();
    result.adFormat = std::string(_adFormat());
    result.adUnitId = std::move(adUnitId);
    return result;
}

void TAd::Raise(AdResultGameEvent* event, const AdResult& result) {
    if (event) event->Raise(result);
}

void TAd::LoadSucceeded(std::string adUnitId, std::string networkName) {
    _currentRetry = 0;
    AdResult result = MakeResult(AdResultType::Success, std::move(adUnitId));
    result.networkName = std::move(networkName);
    Raise(eventLoadResult, result);
}

void TAd::LoadFailed(std::string adUnitId, std::string errorCode, std::string errorMessage) {
    if (_currentRetry >= _maxRetry) return;
    // Counted before the delay is computed, so the first failure waits 2 seconds, not 1. The retry
    // is also queued before the report, whose listeners run synchronously.
    ++_currentRetry;
    Invoke("Load", GetRetryDuration(), [this] { Load(); });
    ReportLoadFailure(std::move(adUnitId), std::move(errorCode), std::move(errorMessage));
}

void TAd::ReportLoadFailure(std::string adUnitId, std::string errorCode, std::string errorMessage) {
    AdResult result = MakeResult(AdResultType::Failed, std::move(adUnitId));
    result.errorCode = std::move(errorCode);
    result.errorMessage = std::move(errorMessage);
    Raise(eventLoadResult, result);
}

}  // namespace Kelbo
