#pragma once
// The control sides' records and scripts. Records of calls and events keep only the newest kMaxRecords
// entries, so that a long run of the game does not grow them without end; scripts are queues of outcomes,
// each used by the next call that asks for one.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

inline constexpr size_t kMaxRecords = 10000;

template <class T>
void Keep(std::deque<T>& records, T entry) {
    records.push_back(std::move(entry));
    if (records.size() > kMaxRecords) records.pop_front();
}

// The calls named `name`, in the order made.
template <class Call>
std::vector<Call> Named(std::vector<Call> calls, std::string_view name) {
    std::erase_if(calls, [name](const Call& c) { return c.name != name; });
    return calls;
}

// Removes and returns the next scripted outcome; nothing when none is queued.
template <class T>
std::optional<T> TakeNext(std::deque<T>& script) {
    if (script.empty()) return std::nullopt;
    std::optional<T> next(std::move(script.front()));
    script.pop_front();
    return next;
}

}  // namespace sdk
