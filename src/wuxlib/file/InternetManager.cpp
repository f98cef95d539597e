/*
 * Lets routines wait until a network is available. Awaiting an InternetWait repeats the
 * availability check until it holds; the check is a supplied function or, without one, a look at
 * the network interfaces.
 */
#include "wuxlib/file/InternetManager.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace WUXLib {

namespace {
bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Stops at the first running interface that has an address and is not loopback. This shows a
    // network link, not that any server answers.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}
}  // namespace

engine::WaitAwaiter operator co_await(const InternetWait&) {
    return engine::WaitUntil(&InternetManager::IsInternetAvailable);
}

// An empty function brings back the interface check.
bool InternetManager::IsInternetAvailable() { return reachable_ ? reachable_() : AnyInterfaceUp(); }

void InternetManager::SetReachability(std::function<bool()> reachable) { reachable_ = std::move(reachable); }

const InternetWait& InternetManager::SharedWait() {
    // One object can serve every waiter, because each co_await builds its own awaiter.
    static const InternetWait ieWaitInternet;
    return ieWaitInternet;
}

engine::RoutineHandle InternetManager::WaitInternet(engine::Component& host, Callback<> callback) {
    return host.StartCoroutine(IEWaitInternet(std::move(callback)));
}

engine::Routine InternetManager::IEWaitInternet(Callback<> callback) {
    co_await SharedWait();
    callback();
}

}  // namespace WUXLib
