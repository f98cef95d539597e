/*
 * Holds the main generator with its seed and a count of reseedings; the last two are atomic so
 * other threads can read them.
 */
#include "core/Random.h"

namespace engine {

namespace {
std::mt19937 gGen{12345u};
std::atomic<uint32_t> gSeed{12345u};
std::atomic<uint32_t> gGeneration{0};
}  // namespace

void Random::InitState(uint32_t seed) {
    gGen.seed(seed);
    gSeed = seed;
    // Raised after the seed is stored, so a thread that sees the new count also reads the new
    // seed.
    ++gGeneration;
}
std::mt19937& Random::generator() { return gGen; }
uint32_t Random::seed() { return gSeed; }
uint32_t Random::seedGeneration() { return gGeneration; }

uint32_t Random::DeriveSeed(uint64_t stream) {
    // splitmix64 over the pair: neighbouring streams get unrelated seeds.
    uint64_t z = (static_cast<uint64_t>(gSeed.load()) << 32 ^ stream) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    return static_cast<float>(gGen() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // The distribution needs its low bound not above its high one. An empty range returns without
    // advancing the generator.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Its upper bound is inclusive, hence the - 1: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gGen);
}

}  // namespace engine
