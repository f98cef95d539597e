#pragma once
// Internal: the state of the second network's stand-in behind Sdk and Control. Locked: calls come from the
// main thread and from callbacks on the network thread.
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/CallbackThread.h"
#include "common/Pump.h"
#include "common/Records.h"
#include "common/Strips.h"
#include "max/Control.h"

namespace sdk::max::detail {

class Network {
public:
    // The state; a main-thread call also plugs the stand-ins' pump into the engine.
    static Network& Get();

    void Record(Call call);
    void Initialize();
    bool initialized() const;
    void Load(Format format, const std::string& adUnitId);
    bool IsReady(Format format, const std::string& adUnitId) const;
    void Show(Format format, const std::string& adUnitId);
    void CreateView(Format format, const std::string& adUnitId, AdViewPosition position);
    void SetViewVisible(Format format, const std::string& adUnitId, bool visible);
    void SetViewBackground(Format format, const std::string& adUnitId, engine::Color color);

    void QueueLoad(Format format, LoadOutcome outcome);
    void QueueShow(Format format, std::vector<AdEvent> events);
    bool Send(Format format, std::vector<AdEvent> events);
    void HoldInitialization();
    void ReleaseInitialization();
    std::vector<Call> calls() const;
    std::thread::id callbackThread() const { return thread_.id(); }
    void Reset();

private:
    Network();
    struct Unit {
        bool ready = false;  // full-screen: a loaded ad waits to be shown
        std::string networkName = kTestNetwork;
        Strips::Id strip = 0;  // views
    };
    using Key = std::pair<Format, std::string>;

    // The start-up completes at the next frame, on the network thread.
    void ScheduleStart();
    // Runs the callbacks of `events` for the unit on the network thread, at the start of the frame in which
    // `delay` seconds have passed; dropped if Reset comes first.
    void Deliver(Format format, const std::string& adUnitId, std::vector<AdEvent> events, float delay);
    void Dispatch(Format format, const std::string& adUnitId, const AdEvent& event);  // network thread
    std::optional<LoadOutcome> TakeLoad(Format format);
    std::vector<AdEvent> LoadEvents(const std::optional<LoadOutcome>& scripted) const;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    bool initHeld_ = false;
    bool initWaiting_ = false;  // asked for while held
    std::map<Format, std::deque<LoadOutcome>> loads_;
    std::map<Format, std::deque<std::vector<AdEvent>>> shows_;
    std::deque<Call> calls_;
    std::map<Key, Unit> units_;
    std::map<Format, std::string> lastUnit_;  // shown last (full-screen) or created last (views)
    std::optional<Key> onScreen_;
    ScheduledActions pending_;  // deliveries on their way; Reset drops them
    CallbackThread thread_;
};

}  // namespace sdk::max::detail
