#pragma once
// The wiring event of shared variables and listener components: responses bound when the assets and
// scenes are built (what an editor stores), then listeners added at run time, each called in the order
// added. Listeners are comparable callbacks, so RemoveListener takes the same expression as AddListener.
// An exception from a response reaches the caller of Invoke. Main thread only.
#include "wuxlib/common/Callback.h"

namespace Kelbo {

template <class... Args>
class ResponseEvent {
public:
    using Listener = WUXLib::Callback<Args...>;

    // A response authored with the asset or scene; RemoveAllListeners keeps it.
    void AddPersistentListener(Listener response) { persistent_.Add(std::move(response)); }
    void AddListener(Listener listener) { runtime_.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) {
        while (runtime_.Contains(listener)) runtime_.Remove(listener);
    }
    // Removes the run-time listeners only.
    void RemoveAllListeners() { runtime_.Clear(); }
    size_t listenerCount() const { return runtime_.count(); }
    size_t persistentCount() const { return persistent_.count(); }

    void Invoke(Args... args) const {
        persistent_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    WUXLib::MulticastCallback<Args...> persistent_;
    WUXLib::MulticastCallback<Args...> runtime_;
};

}  // namespace Kelbo
