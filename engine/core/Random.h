#pragma once
// The one seedable random source of the game (main thread). Same seed, same draws. Every other random
// source (particle systems, the per-thread generators of the list helpers) takes its seed from this
// one's through DeriveSeed, so a run with a given seed is the same run every time.
#include <atomic>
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

    // The seed given to the last InitState.
    static uint32_t seed();
    // A seed for another source, a mix of seed() and `stream`: the same pair gives the same seed. Any
    // thread; draws nothing from the main source.
    static uint32_t DeriveSeed(uint64_t stream);
    // Counts InitState calls, so a source made earlier knows to take a new seed. Any thread.
    static uint32_t seedGeneration();
};

}  // namespace engine
