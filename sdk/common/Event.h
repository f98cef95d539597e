#pragma once
// A multicast callback list that may be raised from a network thread while the main thread subscribes.
// Listeners run in the order added, on the raising thread; the list is copied under the lock and called
// outside it, so a listener may add or remove listeners (those changes count from the next raise).
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class Event {
public:
    using Id = uint64_t;
    using Fn = std::function<void(Args...)>;

    Id Add(Fn fn) {
        std::lock_guard lock(mutex_);
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void Remove(Id id) {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }
    size_t size() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }
    void Invoke(const Args&... args) const {
        std::vector<Entry> copy;
        {
            std::lock_guard lock(mutex_);
            copy = entries_;
        }
        for (auto& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        Id id;
        Fn fn;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace sdk
