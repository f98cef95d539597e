#pragma once
// Internal: the state of the second network's stand-in behind Sdk and Control. Locked: calls come from the
// main thread and from callbacks on the network thread.
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/AdNetwork.h"
#include "common/Strips.h"
#include "max/Control.h"

namespace sdk::max::detail {

class Network : public AdNetwork<Network, Format, LoadOutcome, AdEvent, Call> {
public:
    void Initialize();
    bool initialized() const;
    void Load(Format format, const std::string& adUnitId);
    bool IsReady(Format format, const std::string& adUnitId) const;
    void Show(Format format, const std::string& adUnitId);
    void CreateView(Format format, const std::string& adUnitId, AdViewPosition position);
    void SetViewVisible(Format format, const std::string& adUnitId, bool visible);
    void SetViewBackground(Format format, const std::string& adUnitId, engine::Color color);

    // Control side (scripts and records: AdNetwork).
    bool Send(Format format, std::vector<AdEvent> events);
    void HoldInitialization();
    void ReleaseInitialization();
    void Reset();

private:
    friend class AdNetwork<Network, Format, LoadOutcome, AdEvent, Call>;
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
    std::vector<AdEvent> LoadEvents(const std::optional<LoadOutcome>& scripted) const;

    bool initialized_ = false;
    bool initHeld_ = false;
    bool initWaiting_ = false;  // asked for while held
    std::map<Key, Unit> units_;
    std::map<Format, std::string> lastUnit_;  // shown last (full-screen) or created last (views)
    std::optional<Key> onScreen_;
};

}  // namespace sdk::max::detail
