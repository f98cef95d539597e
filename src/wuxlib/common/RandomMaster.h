#pragma once
// Random choices from the engine's one seedable source (main thread): percentage rolls, weighted indexes,
// uniform picks with exclusions. The pick rules are also offered for a given draw, so they can be checked
// at their boundaries.
#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/Random.h"

namespace WUXLib {

class RandomMaster {
public:
    // True when a uniform draw in [0, 100] is below `rate` (a percentage).
    static bool RandomRate(float rate);
    // Weighted index (weights in percent): the first i whose running sum reaches the draw; a draw on a
    // running sum goes to the lower index; Count when the weights add up to less than the draw.
    static int RandomRate(const std::vector<float>& listRate);
    // Weighted index over half-open intervals [c[i], c[i+1]): a draw on a bound goes to the higher index;
    // Length when none holds the draw (also for a draw equal to the total).
    static int RandomRate(std::span<const float> listRate);
    static int IndexForDraw(const std::vector<float>& listRate, float draw);
    static int IndexForDraw(std::span<const float> listRate, float draw);

    // A uniform integer in [start, end) that is not in `excepts`. Throws std::invalid_argument when the
    // range is empty or every value in it is excluded (rather than drawing for ever).
    static int RandomRangeExcept(int start, int end, const std::vector<int>& excepts);

    // A uniform element; T's default value for an empty list.
    template <class T>
    static T RandomInList(const std::vector<T>& listRandom) {
        if (listRandom.empty()) return T{};
        return listRandom[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listRandom.size())))];
    }
    // A uniform element of an array; an empty array throws std::out_of_range.
    template <class T>
    static T RandomInList(std::span<const T> listRandom) {
        if (listRandom.empty()) throw std::out_of_range("RandomInList: empty array");
        return listRandom[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listRandom.size())))];
    }
    template <class T, size_t N>
    static T RandomInList(const std::array<T, N>& listRandom) {
        return RandomInList(std::span<const T>(listRandom));
    }
};

}  // namespace WUXLib
