// Cost of one engine frame with many updating components, and with many waiting routines.
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"

using namespace engine;

namespace {

// The update is a single addition, so the measured time is nearly all the engine's cost of
// reaching each component.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

struct Waiter : Component {
    Routine Wait(float seconds) {
        // Never finishes, so the number of waiting routines stays the same through the whole
        // measurement.
        for (;;) co_await WaitForSeconds(seconds);
    }
};

void StartEngine() {
    EngineOptions o;
    o.headless = true;
    o.seed = 1;
    Engine::Init(o);
    SceneManager::CreateScene("Bench");
}

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    LogCapture quiet;
    StartEngine();
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("o")->AddComponent<Spinner>();
    // One untimed frame first, so that first-frame work on the new objects stays out of the
    // figure.
    Engine::Step(1.0f / 60);
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    LogCapture quiet;
    StartEngine();
    auto* host = GameObject::Create("host")->AddComponent<Waiter>();
    // Waits run from 1.000 to 1.099 seconds, 100 routines on each for 10000, so the first wake-ups
    // spread over roughly frames 60 to 66 instead of all falling in one.
    for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(host->Wait(1.0f + 0.001f * (i % 100)));
    Engine::Step(1.0f / 60);
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
