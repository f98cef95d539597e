#pragma once
// The listener lists of game events: no duplicates, raised from the last entry to the first. Entries removed
// while a raise is in progress are only marked and skipped, and compacted when the outermost raise ends, so
// a callback may remove itself or any other entry; entries added meanwhile wait for the next raise.
// Raising allocates nothing. Main thread only.
#include <cstddef>
#include <utility>
#include <vector>

namespace Kelbo {

template <class E>
class ListenerList {
public:
    bool Contains(const E& e) const {
        for (auto& s : slots_)
            if (s.live && s.item == e) return true;
        return false;
    }
    void Add(E e) {
        if (!Contains(e)) slots_.push_back({std::move(e), true});
    }
    void Remove(const E& e) {
        for (auto& s : slots_)
            if (s.live && s.item == e) {
                s.live = false;
                ++dead_;
                break;
            }
        Compact();
    }
    void Clear() {
        for (auto& s : slots_)
            if (s.live) s.live = false, ++dead_;
        Compact();
    }
    size_t count() const { return slots_.size() - dead_; }

    // Calls `call(entry)` for every entry present when the raise began, last first.
    template <class F>
    void RaiseReverse(F&& call) {
        RaiseScope scope(*this);
        for (size_t i = slots_.size(); i-- > 0;) {
            if (!slots_[i].live) continue;
            E item = slots_[i].item;  // the entry may be removed while it runs
            call(item);
        }
    }

private:
    struct Slot {
        E item;
        bool live;
    };
    struct RaiseScope {
        explicit RaiseScope(ListenerList& l) : list(l) { ++list.raising_; }
        ~RaiseScope() {
            --list.raising_;
            list.Compact();
        }
        ListenerList& list;
    };
    void Compact() {
        if (raising_ > 0 || dead_ == 0) return;
        std::erase_if(slots_, [](const Slot& s) { return !s.live; });
        dead_ = 0;
    }

    std::vector<Slot> slots_;
    size_t dead_ = 0;
    int raising_ = 0;
};

}  // namespace Kelbo
