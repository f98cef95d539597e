#include "fyxcommon/common/extensions/ThreadSafeRandom.h"

#include <atomic>
#include <memory>

#include "core/Random.h"

namespace FyxCommon {

namespace {
int32_t ThisThreadNumber() {
    static std::atomic<int32_t> next{1};
    thread_local const int32_t number = next.fetch_add(1);
    return number;
}
}  // namespace

ThreadSafeRandom::Generator& ThreadSafeRandom::ThisThreadsRandom() {
    thread_local std::unique_ptr<Generator> _local;
    thread_local uint32_t _generation = 0;
    // Made again whenever the engine's source was seeded since: the run's seed stands for the tick count.
    if (!_local || _generation != engine::Random::seedGeneration()) {
        _generation = engine::Random::seedGeneration();
        constexpr uint64_t kThreadStreams = 2ull << 40;
        const auto tick = static_cast<int32_t>(engine::Random::DeriveSeed(kThreadStreams));
        _local = std::make_unique<Generator>(Seed(tick, ThisThreadNumber()));
    }
    return *_local;
}

}  // namespace FyxCommon
