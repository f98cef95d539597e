#pragma once
// The control sides' records of calls and events keep only the newest kMaxRecords entries, so that a long
// run of the game does not grow them without end.
#include <cstddef>
#include <deque>
#include <utility>

namespace sdk {

inline constexpr size_t kMaxRecords = 10000;

template <class T>
void Keep(std::deque<T>& records, T entry) {
    records.push_back(std::move(entry));
    if (records.size() > kMaxRecords) records.pop_front();
}

}  // namespace sdk
