#pragma once
// Whether the device has a network connection, and a wait for one. Reachable means some network
// interface other than loopback is up; no server is asked. Tests and platform layers can replace that
// test (Engine::Shutdown restores it). Main thread only.
#include <functional>

#include "core/Component.h"
#include "core/Routine.h"
#include "core/StaticServices.h"
#include "core/Wait.h"
#include "wuxlib/common/Callback.h"

namespace WUXLib {

// The one wait every IEWaitInternet shares: each co_await on it waits until the network is reachable.
struct InternetWait {};
engine::WaitAwaiter operator co_await(const InternetWait&);

class InternetManager {
public:
    static bool IsInternetAvailable();
    // Replaces the reachability test; empty: the interfaces' own.
    static void SetReachability(std::function<bool()> reachable);

    // Starts IEWaitInternet on `host`.
    static engine::RoutineHandle WaitInternet(engine::Component& host, Callback<> callback);
    // Waits (checked every frame, from the next on) until reachable, then calls `callback` if set.
    static engine::Routine IEWaitInternet(Callback<> callback);

private:
    static const InternetWait& SharedWait();
    static inline std::function<bool()> reachable_;
    static inline const bool resetRegistered_ =
        engine::StaticServices::Register("WUXLib::InternetManager", [] { reachable_ = nullptr; });
};

}  // namespace WUXLib
