/*
 * Start asks once whether the networks are up, and if not Update asks again each frame while
 * adding up the time; both the report and the time limit end in Open.
 */
#include "game/loading/AdInitLoading.h"

#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "kelbo/ads/KelboAdManager.h"

namespace Game {

bool AdInitLoading::NetworksStarted() {
    auto* ads = Kelbo::KelboAdManager::TryGetInstance();
    return !ads || ads->AdInitialized();
}

void AdInitLoading::Start() {
    if (NetworksStarted())
        Open();
    else
        waiting = true;
}

void AdInitLoading::Update() {
    if (!waiting) return;
    // Asked before the clock moves, so a start reported in the frame that would reach the limit
    // opens without the warning.
    if (NetworksStarted()) {
        Open();
        return;
    }
    _waited += engine::Time::deltaTime();
    if (_waited >= kMaxWaitSeconds) {
        engine::Log::Warning(name() + ": the ad networks have not started after " +
                             std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                             " s; the game goes on without waiting");
        Open();
    }
}

void AdInitLoading::Open() {
    waiting = false;
    eventDoneTry.Invoke();
    gameObject().SetActive(false);
}

}  // namespace Game
