#include "fyxcommon/common/extensions/ThreadSafeRandom.h"

#include <atomic>
#include <chrono>
#include <memory>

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
    if (!_local) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        _local = std::make_unique<Generator>(
            Seed(static_cast<int32_t>(static_cast<uint32_t>(ms)), ThisThreadNumber()));
    }
    return *_local;
}

}  // namespace FyxCommon
