// Cost of one keyed-store write (a full atomic rewrite of the file: temporary file, fsync, rename,
// folder fsync), measured as 1000 writes of one key, with a small and a larger store around it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "save/SaveStore.h"

namespace {

std::filesystem::path FreshFolder() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("pibo-bench-store-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_ThousandWritesOfOneKey(benchmark::State& state) {
    const auto dir = FreshFolder();
    {
        engine::SaveStore store(dir / engine::SaveStore::kFileName);
        // Other keys already in the store: every write rewrites them too.
        for (int i = 0; i < state.range(0); ++i) store.Save("key" + std::to_string(i), i);
        int value = 0;
        for (auto _ : state) {
            for (int i = 0; i < 1000; ++i) store.Save("score", value++);
        }
        state.SetItemsProcessed(state.iterations() * 1000);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ThousandWritesOfOneKey)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadFromMemory(benchmark::State& state) {
    const auto dir = FreshFolder();
    {
        engine::SaveStore store(dir / engine::SaveStore::kFileName);
        for (int i = 0; i < 50; ++i) store.Save("key" + std::to_string(i), i);
        const std::string key = "key25";
        for (auto _ : state) benchmark::DoNotOptimize(store.Load(key, 0));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadFromMemory);

}  // namespace
