#pragma once
// A multicast callback list (main thread). Listeners run in the order added; a listener may add or
// remove listeners (itself included) while the signal is being raised: removed ones are skipped,
// added ones run from the next raise on.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Id = uint64_t;
    using Fn = std::function<void(Args...)>;

    Id Add(Fn fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr;
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.fn = nullptr;
        if (raising_ == 0) entries_.clear();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.fn != nullptr;
        return n;
    }
    void Invoke(Args... args) {
        ++raising_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!entries_[i].fn) continue;
            Fn fn = entries_[i].fn;  // a copy: the listener may remove itself
            fn(args...);
        }
        if (--raising_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        Fn fn;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
