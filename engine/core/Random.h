#pragma once
// The one seedable random source of the game (main thread). Same seed, same draws.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Inclusive of both ends, as the game's callers expect of a float range.
    static float Range(float minInclusive, float maxInclusive);
    // Half-open: [min, max). Returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1].
    static float value();
    static std::mt19937& generator();
};

}  // namespace engine
