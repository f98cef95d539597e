/*
 * Passes start-up to the shared Network and main-thread steps to the engine's queue, keeping no
 * state of its own.
 */
#include "admob/MobileAds.h"

#include "admob/Network.h"
#include "core/MainThreadQueue.h"

namespace sdk::admob {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    detail::Network::Get().Initialize(std::move(onComplete));
}

void MainThreadExecutor::Execute(std::function<void()> step) {
    engine::MainThreadQueue::Post(std::move(step));
}

}  // namespace sdk::admob
