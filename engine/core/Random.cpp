#include "core/Random.h"

namespace engine {

namespace {
std::mt19937 gGen{12345u};
}

void Random::InitState(uint32_t seed) { gGen.seed(seed); }
std::mt19937& Random::generator() { return gGen; }

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    return static_cast<float>(gGen() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gGen);
}

}  // namespace engine
