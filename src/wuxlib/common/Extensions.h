#pragma once
#include <utility>

namespace WUXLib::Extensions {

// Calls `action` on each element in order; an exception from it passes on to the caller.
template <class Range, class Action>
void ForEach(const Range& ie, Action&& action) {
    for (const auto& e : ie) action(e);
}

}  // namespace WUXLib::Extensions
