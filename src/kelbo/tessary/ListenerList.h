#pragma once
// The listener lists of game events: no duplicates, raised from the last entry to the first. A callback may
// remove itself or any other entry, add entries, raise again or clear the list while a raise is in
// progress: removed entries are not called any more, added ones wait for the next raise (see
// core/CallbackList.h). Raising allocates nothing. Main thread only.
#include <cstddef>
#include <utility>

#include "core/CallbackList.h"

namespace Kelbo {

template <class E>
class ListenerList {
public:
    bool Contains(const E& e) const { return entries_.Find(Equal(e)) != nullptr; }
    void Add(E e) {
        if (!Contains(e)) entries_.Add(std::move(e));
    }
    void Remove(const E& e) { entries_.RemoveFirst(Equal(e)); }
    void Clear() { entries_.Clear(); }
    size_t count() const { return entries_.size(); }

    // Calls `call(entry)` for every entry present when the raise began and still present, last first.
    template <class F>
    void RaiseReverse(F&& call) {
        entries_.DispatchReverse([&call](E& item) { call(std::as_const(item)); });
    }

private:
    static auto Equal(const E& e) {
        return [&e](const E& item) { return item == e; };
    }
    engine::CallbackList<E> entries_;
};

}  // namespace Kelbo
