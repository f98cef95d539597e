// Raising each of the callback lists with a handful of listeners and no change during the raise: the
// common path of every notification in a frame.
#include <benchmark/benchmark.h>

#include "common/Event.h"
#include "core/Signal.h"
#include "kelbo/tessary/ListenerList.h"
#include "ui/Event.h"
#include "wuxlib/common/Callback.h"

namespace {

constexpr int kListeners = 8;

// A capture too large for std::function's inline buffer, as most of the game's listeners have.
struct Counter {
    int* total;
    int step;
    int unused[4] = {};
    void operator()(int v) const { *total += v * step; }
};

template <class List, class AddFn, class RaiseFn>
void RaiseLoop(benchmark::State& state, List& list, AddFn add, RaiseFn raise) {
    int total = 0;
    for (int i = 0; i < kListeners; ++i) add(list, Counter{&total, i + 1});
    for (auto _ : state) {
        raise(list);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
}

void BM_Signal(benchmark::State& state) {
    engine::Signal<int> list;
    RaiseLoop(
        state, list, [](auto& l, Counter c) { l.Add(c); }, [](auto& l) { l.Invoke(1); });
}
BENCHMARK(BM_Signal);

void BM_EngineEvent(benchmark::State& state) {
    engine::Event<int> list;
    RaiseLoop(
        state, list, [](auto& l, Counter c) { l.AddListener(c); }, [](auto& l) { l.Invoke(1); });
}
BENCHMARK(BM_EngineEvent);

void BM_SdkEvent(benchmark::State& state) {
    sdk::Event<int> list;
    RaiseLoop(
        state, list, [](auto& l, Counter c) { l.Add(c); }, [](auto& l) { l.Invoke(1); });
}
BENCHMARK(BM_SdkEvent);

void BM_MulticastCallback(benchmark::State& state) {
    WUXLib::MulticastCallback<int> list;
    RaiseLoop(
        state, list, [](auto& l, Counter c) { l.Add(c); }, [](auto& l) { l.Invoke(1); });
}
BENCHMARK(BM_MulticastCallback);

void BM_ListenerList(benchmark::State& state) {
    Kelbo::ListenerList<WUXLib::Callback<int>> list;
    RaiseLoop(
        state, list, [](auto& l, Counter c) { l.Add(c); },
        [](auto& l) { l.RaiseReverse([](const WUXLib::Callback<int>& cb) { cb(1); }); });
}
BENCHMARK(BM_ListenerList);

}  // namespace
