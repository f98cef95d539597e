#pragma once
// Counters and scores of the saved record stop at the int limits instead of wrapping: a score of
// 2147483647 stays the best score after one more merge.
#include <limits>

namespace Game {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace Game
