#pragma once
// A multicast callback list (main thread). Listeners run in the order added. A listener may add or remove
// listeners (itself included), raise the signal again or clear it while the signal is being raised:
// removed ones are not called any more, added ones run from the next raise on (see CallbackList.h).
#include <cstdint>
#include <functional>
#include <utility>

#include "core/CallbackList.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Id = uint64_t;
    using Fn = std::function<void(Args...)>;

    // An empty function is not kept; its id removes nothing.
    Id Add(Fn fn) {
        if (fn) listeners_.Add({lastId_ + 1, std::move(fn)});
        return ++lastId_;
    }
    void Remove(Id id) {
        listeners_.RemoveFirst([id](const Entry& e) { return e.id == id; });
    }
    void Clear() { listeners_.Clear(); }
    size_t size() const { return listeners_.size(); }
    void Invoke(Args... args) {
        listeners_.Dispatch([&](Entry& e) { e.fn(args...); });
    }

private:
    struct Entry {
        Id id;
        Fn fn;
    };
    CallbackList<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine
