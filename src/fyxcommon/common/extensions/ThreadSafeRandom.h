#pragma once
// One pseudo-random generator per thread, so list helpers may draw on any thread without a lock.
#include <cstdint>
#include <random>

namespace FyxCommon {

class ThreadSafeRandom {
public:
    class Generator {
    public:
        explicit Generator(int32_t seed) : engine_(static_cast<uint32_t>(seed)) {}
        // Uniform in [0, max); 0 when max <= 0.
        int Next(int max) { return Next(0, max); }
        // Uniform in [min, max); min when max <= min.
        int Next(int min, int max) {
            if (max <= min) return min;
            return std::uniform_int_distribution<int>(min, max - 1)(engine_);
        }

    private:
        std::mt19937 engine_;
    };

    // This thread's generator, made on its first use after each seeding of engine::Random with
    // Seed(a number derived from the run's seed, thread number).
    static Generator& ThisThreadsRandom();
    // (tickCount × 31) + threadId in wrapping 32-bit arithmetic.
    static int32_t Seed(int32_t tickCount, int32_t threadId) {
        return static_cast<int32_t>(static_cast<uint32_t>(tickCount) * 31u + static_cast<uint32_t>(threadId));
    }
};

}  // namespace FyxCommon
