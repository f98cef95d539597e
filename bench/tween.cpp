// Cost of the tween pass of one frame with 2000 running tweens, against the same frame without them.
// Tweens loop endlessly (yoyo) so that every frame advances all of them.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "tween/Tweens.h"

using namespace engine;

namespace {

void StartEngine() {
    EngineOptions o;
    o.headless = true;
    o.seed = 1;
    Engine::Init(o);
    SceneManager::CreateScene("Bench");
}

std::vector<GameObject*> Objects(int n) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(GameObject::Create("o"));
    return out;
}

// The benchmark's first argument. kNone matches no case in the switch, so its frame holds the same
// objects with no tweens and serves as the baseline for the other kinds.
enum Kind { kNone, kMove, kRotate, kFloat, kSequence };

void BM_FrameWithTweens(benchmark::State& state) {
    LogCapture quiet;
    StartEngine();
    const int n = static_cast<int>(state.range(1));
    auto objects = Objects(n);
    // Sized once, before the loop: the float tweens keep references to its elements, so growing it
    // afterwards would leave those references dangling.
    std::vector<float> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Transform& t = objects[static_cast<size_t>(i)]->transform();
        // Durations run from 1.000 to 1.099 s and repeat every 100 objects (i = 250 gives 1.05 s),
        // which spreads the loop ends over several frames instead of one.
        const float d = 1.0f + 0.001f * static_cast<float>(i % 100);
        switch (state.range(0)) {
            case kMove:
                Tweens::Move(t, {5, 5, 0}, d).SetLoops(-1, LoopType::Yoyo);
                break;
            case kRotate:
                Tweens::Rotate(t, {0, 0, 360}, d, RotateMode::FastBeyond360)
                    .SetLoops(-1, LoopType::Incremental);
                break;
            case kFloat: {
                float& v = values[static_cast<size_t>(i)];
                Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, d)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
            case kSequence: {
                // Half as many sequences of two tweens each: the same 2000 tweens advancing.
                if (i % 2) break;
                Sequence s = Tweens::NewSequence();
                s.Append(Tweens::Move(t, {5, 0, 0}, d)).Join(Tweens::Scale(t, 2.0f, d));
                s.SetLoops(-1, LoopType::Yoyo);
                break;
            }
            default:
                break;
        }
    }
    // One untimed step, so that work done only in the first frame of new objects and tweens stays
    // out of the measurement.
    Engine::Step(1.0f / 60);
    for (auto _ : state) Engine::Step(1.0f / 60);
    // Counted before the shutdown, while the tweens are still running.
    state.counters["tweens"] = static_cast<double>(Tweens::activeCount());
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithTweens)
    ->ArgNames({"kind", "objects"})
    ->Args({kNone, 2000})
    ->Args({kMove, 2000})
    ->Args({kRotate, 2000})
    ->Args({kFloat, 2000})
    ->Args({kSequence, 2000})
    ->Unit(benchmark::kMicrosecond);

// Making and ending tweens: 2000 made, run one frame, killed, every iteration.
void BM_MakeAndKill2000(benchmark::State& state) {
    LogCapture quiet;
    StartEngine();
    auto objects = Objects(2000);
    for (auto _ : state) {
        for (auto* o : objects) Tweens::Move(o->transform(), {1, 1, 0}, 1.0f);
        Engine::Step(1.0f / 60);
        // A one-second tween needs about 60 steps, so without this the batches would overlap and
        // some 120,000 tweens would be running before the first ones ended.
        Tweens::KillAll();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_MakeAndKill2000)->Unit(benchmark::kMicrosecond);

}  // namespace
