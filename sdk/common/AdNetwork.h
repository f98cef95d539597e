#pragma once
// What both ad networks' stand-ins are made of beside their formats: the one state object (whose first use
// also plugs the pump into the engine), the network thread that delivers callbacks, the control side's
// scripts of load and show outcomes per format, and the record of calls. Derived is the network's own state
// (CRTP); it befriends this base, and its Reset clears its own fields and calls ClearScripts. Locked by
// mutex_: the game calls in on the main thread while callbacks run on the network thread and may call back.
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/CallbackThread.h"
#include "common/Pump.h"
#include "common/Records.h"
#include "core/StaticServices.h"

namespace sdk {

template <class Derived, class Format, class LoadOutcome, class AdEvent, class Call>
class AdNetwork {
public:
    // The state; a main-thread call also plugs the stand-ins' pump into the engine.
    static Derived& Get() {
        static Derived network;
        Pump::Install();
        return network;
    }

    void Record(Call call) {
        std::lock_guard lock(mutex_);
        Keep(calls_, std::move(call));
    }
    void QueueLoad(Format format, LoadOutcome outcome) {
        std::lock_guard lock(mutex_);
        loads_[format].push_back(std::move(outcome));
    }
    void QueueShow(Format format, std::vector<AdEvent> events) {
        std::lock_guard lock(mutex_);
        shows_[format].push_back(std::move(events));
    }
    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return {calls_.begin(), calls_.end()};
    }
    std::thread::id callbackThread() const { return thread_.id(); }

protected:
    // `name` ("sdk::max network") names its reset, and its thread "<name> thread".
    explicit AdNetwork(const char* name) : thread_(std::string(name) + " thread") {
        Pump::Get().AddThread(&thread_);
        // The thread stops first, so that no callback runs while the state is cleared.
        engine::StaticServices::Register(name, [this] {
            thread_.Stop();
            static_cast<Derived*>(this)->Reset();
        });
    }

    std::optional<LoadOutcome> TakeLoad(Format format) {
        std::lock_guard lock(mutex_);
        return TakeNext(loads_[format]);
    }
    // With mutex_ held.
    std::optional<std::vector<AdEvent>> TakeShowLocked(Format format) { return TakeNext(shows_[format]); }
    // With mutex_ held: the scripts and records go, and deliveries on their way are dropped.
    void ClearScripts() {
        pending_.CancelAll();
        loads_.clear();
        shows_.clear();
        calls_.clear();
    }

    mutable std::mutex mutex_;
    ScheduledActions pending_;  // deliveries on their way; Reset drops them
    CallbackThread thread_;

private:
    std::map<Format, std::deque<LoadOutcome>> loads_;
    std::map<Format, std::deque<std::vector<AdEvent>>> shows_;
    std::deque<Call> calls_;
};

}  // namespace sdk
