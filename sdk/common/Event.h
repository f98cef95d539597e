#pragma once
// A multicast callback list that may be raised from a network thread while the main thread subscribes.
// Listeners run in the order added, on the raising thread, never with the list's lock held, so a listener
// may add or remove listeners, raise again or clear the list (see core/CallbackList.h for what such
// changes do to a raise in progress). The lock is taken only to look at the list, before each listener:
// once Remove has returned on any thread, the removed listener is not called again, unless a raise had
// already taken it and is running it.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>

#include "core/CallbackList.h"

namespace sdk {

template <class... Args>
class Event {
public:
    using Id = uint64_t;
    using Fn = std::function<void(Args...)>;

    // An empty function is not kept; its id removes nothing.
    Id Add(Fn fn) {
        std::lock_guard lock(mutex_);
        if (fn) listeners_.Add({lastId_ + 1, std::move(fn)});
        return ++lastId_;
    }
    void Remove(Id id) {
        std::lock_guard lock(mutex_);
        listeners_.RemoveFirst([id](const Entry& e) { return e.id == id; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        listeners_.Clear();
    }
    size_t size() const {
        std::lock_guard lock(mutex_);
        return listeners_.size();
    }
    void Invoke(const Args&... args) const {
        const Raise raise(*this);
        for (size_t i = 0; i < raise.end; ++i)
            if (const Entry* e = raise.Take(i)) e->fn(args...);
    }

private:
    struct Entry {
        Id id;
        Fn fn;
    };
    // One raise held open under the lock; an entry stays in place until the last raise on any thread ends.
    struct Raise {
        explicit Raise(const Event& e) : event(e) {
            std::lock_guard lock(event.mutex_);
            end = event.listeners_.BeginDispatch();
        }
        ~Raise() {
            std::lock_guard lock(event.mutex_);
            event.listeners_.EndDispatch();
        }
        const Entry* Take(size_t i) const {
            std::lock_guard lock(event.mutex_);
            return event.listeners_.Live(i);
        }
        const Event& event;
        size_t end = 0;
    };
    mutable std::mutex mutex_;
    mutable engine::CallbackList<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace sdk
