#include "game/loading/AssetJob.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Application.h"
#include "core/Log.h"

namespace Game {

namespace {

// Enough to spread the steps over a phone's cores while leaving one to the main thread's frames.
constexpr unsigned kMaxWorkers = 4;

}  // namespace

AssetJob::AssetJob(std::function<Plan()> makePlan, Polling polling)
    : _makePlan(std::move(makePlan)), _polling(polling) {}

AssetJob::~AssetJob() {
    Stop();
    for (auto& worker : _workers) worker.join();
}

void AssetJob::Begin() {
    if (_begun) return;
    _begun = true;
    if (_makePlan) _plan = _makePlan();
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const size_t count = std::min<size_t>({_plan.steps.size(), cores - 1, kMaxWorkers});
    for (size_t i = 0; i < count; ++i) _workers.emplace_back([this] { Work(); });
}

void AssetJob::Work() {
    const std::stop_token stop = _stop.get_token();
    for (size_t i = _next++; i < _plan.steps.size(); i = _next++) {
        if (!stop.stop_requested()) {
            try {
                _plan.steps[i](stop);
            } catch (const std::exception& e) {
                // What the step should have made is made on the main thread when the scene is built.
                engine::Log::Error(std::string("asset work failed: ") + e.what());
            }
        }
        ++_done;
    }
}

float AssetJob::Advance() {
    Begin();
    if (_polling == Polling::WaitWhenHeadless && engine::Application::isHeadless()) Wait();
    if (_done < _plan.steps.size()) return static_cast<float>(_done) / static_cast<float>(_plan.steps.size());
    Wait();  // every step has run: the workers are leaving
    Upload();
    return 1;
}

void AssetJob::Complete() {
    Begin();
    Work();  // the caller would only wait: it takes steps too, from the first at once
    Wait();
    Upload();
}

void AssetJob::Wait() {
    Begin();
    for (auto& worker : _workers) worker.join();
    _workers.clear();
}

void AssetJob::Upload() {
    if (_uploaded || stopped()) return;
    _uploaded = true;
    if (_plan.upload) _plan.upload();
}

}  // namespace Game
