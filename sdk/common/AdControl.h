#pragma once
// The control side that both ad networks' stand-ins offer tests, over their network state (AdNetwork):
// scripts of the next outcomes, notifications sent at will, the start-up hold and the record of calls. Each
// network's Control derives from it and instantiates it in its Control.cpp (with AdControlDefinitions.h).
#include <string_view>
#include <thread>
#include <vector>

namespace sdk {

template <class Network, class Format, class LoadOutcome, class AdEvent, class Call>
class AdControl {
public:
    static constexpr float kFillDelay = 0.5f;

    // Queues the answer of the next load of `format` (for a view format, the next load of a view).
    static void QueueLoad(Format format, LoadOutcome outcome);
    // Queues what the next Show of `format` does: its notifications, in order. An empty list leaves the ad on
    // screen until Send delivers more.
    static void QueueShow(Format format, std::vector<AdEvent> events);
    // Sends notifications now (at the next frame) to the ad of `format` shown last, or for a view format to
    // the view created last. False when there is none (or it was destroyed).
    static bool Send(Format format, std::vector<AdEvent> events);

    // While held, the start-up does not complete; releasing completes it.
    static void HoldInitialization();
    static void ReleaseInitialization();

    static std::vector<Call> calls();
    static std::vector<Call> calls(std::string_view name);
    static int Count(std::string_view name);
    // The network thread that delivers callbacks (empty id before the first delivery).
    static std::thread::id callbackThread();

    // Forgets every script, record and ad; the next calls follow the desktop policy (see the network's own
    // Reset for what else it forgets).
    static void Reset();
};

}  // namespace sdk
