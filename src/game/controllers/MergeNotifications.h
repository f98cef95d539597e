#pragma once
// The two process-wide notifications of a merge, raised by the merging item and handled by the game
// manager. GameManager derives from this holder, so they read GameManager::OnMergeItem and
// GameManager::OnUpdateScore. One pair for the whole run; subscriptions stay until Engine::Shutdown.
//
// Subscribe with a bound method, {this, &GameManager::OnChangeMergeItem}: such a callback does nothing once
// its component is destroyed, so a notification raised after a game scene has gone never reaches it.
// A lambda capturing `this` has no such guard. Main thread only; handlers run inside the raiser's call.
#include "core/Math.h"
#include "core/StaticServices.h"
#include "wuxlib/common/Callback.h"

namespace Game {

struct MergeNotifications {
    // An item of `id` is to be created at the world `position`.
    static inline WUXLib::MulticastCallback<engine::Vector3, int> OnMergeItem;
    // The given points were gained.
    static inline WUXLib::MulticastCallback<int> OnUpdateScore;

private:
    static inline const bool resetRegistered_ =
        engine::StaticServices::Register("Game::MergeNotifications", [] {
            OnMergeItem.Clear();
            OnUpdateScore.Clear();
        });
};

}  // namespace Game
