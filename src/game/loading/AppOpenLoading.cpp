/*
 * Counts the session when the saved data arrives, then opens at once or begins waiting. During the
 * wait Update runs the clock and the bar, while an ad that is ready or reports its load goes to
 * ShowAppOpen. The `waiting` flag arbitrates: showing an ad clears it, so the timeout can no
 * longer open the gate, and Open clears it, so a late load shows nothing.
 */
#include "game/loading/AppOpenLoading.h"

#include "core/GameObject.h"
#include "core/Time.h"
#include "kelbo/ads/KelboAdManager.h"

namespace Game {

void AppOpenLoading::OnLocalDataLoaded() {
    const int sessions = refSessionCount.Value() + 1;
    refSessionCount.Value(sessions);
    // `sessions` already includes this run: a stored 0 becomes 1 and opens at once, a stored 1
    // becomes 2 and waits unless ads are disabled.
    if (refAdDisabled.Value() || sessions < 2) {
        Open();
        return;
    }
    waiting = true;
    // An ad loaded before the wait began reports no load any more.
    if (Kelbo::TAdAppOpen* appOpen = AppOpen(); appOpen && appOpen->IsReady()) ShowAppOpen(*appOpen);
}

void AppOpenLoading::Update() {
    if (!waiting) return;
    if (waitedDuration >= waitTotalDuration) {
        Open();
        return;
    }
    waitedDuration += engine::Time::deltaTime();
    SetBar(waitedDuration / waitTotalDuration);  // past 1 the bar keeps its last value
}

void AppOpenLoading::OnAppOpenLoaded(const Kelbo::AdResult& result) {
    if (!waiting || result.type != Kelbo::AdResultType::Success || result.adFormat != "app_open") return;
    if (Kelbo::TAdAppOpen* appOpen = AppOpen()) ShowAppOpen(*appOpen);
}

Kelbo::TAdAppOpen* AppOpenLoading::AppOpen() {
    auto* ads = Kelbo::KelboAdManager::TryGetInstance();
    return ads ? ads->appOpen.Get() : nullptr;
}

void AppOpenLoading::ShowAppOpen(Kelbo::TAdAppOpen& appOpen) {
    waiting = false;  // stops the clock and the bar while the ad is up
    appOpen.Show(placement, Kelbo::AdCallback(this, &AppOpenLoading::OnAppOpenAdShowed));
}

void AppOpenLoading::OnAppOpenAdShowed(const Kelbo::AdResult& result) {
    if (result.placement == placement) Open();
}

void AppOpenLoading::Open() {
    waiting = false;
    eventDoneTry.Invoke();
    SetBar(1);
    gameObject().SetActive(false);
}

void AppOpenLoading::SetBar(float value) {
    if (Kelbo::Progress* bar = progress.Get()) bar->Value(value);
}

}  // namespace Game
