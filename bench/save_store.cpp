// The keyed store: the cost of one write (a full atomic rewrite of the file: temporary file, fsync,
// rename, folder fsync), measured as 1000 writes of one key with a small and a larger store around it,
// beside the same system calls on the same bytes made with plain POSIX calls;
// and its file codec alone, for a store of 50 keys: writing the current form (CBOR), and reading the
// current form against the earlier hand-made one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "save/SaveStore.h"
#include "save/StoreFile.h"
#include "support/EarlierStoreFile.h"
#include "support/PlainDurableWrite.h"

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

// The reference: the system calls of those writes (two fsyncs each) on the same bytes, and nothing else.
void BM_ThousandWritesSameSystemCalls(benchmark::State& state) {
    const auto dir = FreshFolder();
    const std::string file = (dir / engine::SaveStore::kFileName).string();
    engine::store::Entries entries;
    for (int i = 0; i < state.range(0); ++i)
        entries["key" + std::to_string(i)] = {engine::store::Payload<int>::tag,
                                              engine::store::Payload<int>::ToJson(i)};
    entries["score"] = {engine::store::Payload<int>::tag, engine::store::Payload<int>::ToJson(0)};
    const std::string bytes = engine::store::Serialize(entries);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(testing_support::PlainDurableWrite(file, bytes, false));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ThousandWritesSameSystemCalls)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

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

engine::store::Entries FiftyInts() {
    engine::store::Entries entries;
    for (int i = 0; i < 50; ++i)
        entries["key" + std::to_string(i)] = {engine::store::Payload<int>::tag,
                                              engine::store::Payload<int>::ToJson(i * 1000)};
    return entries;
}

void BM_WriteFiftyKeys(benchmark::State& state) {
    const engine::store::Entries entries = FiftyInts();
    for (auto _ : state) benchmark::DoNotOptimize(engine::store::Serialize(entries));
}
BENCHMARK(BM_WriteFiftyKeys);

void BM_ReadFiftyKeys(benchmark::State& state) {
    std::string file;
    if (state.range(0) == 0) {
        file = engine::store::Serialize(FiftyInts());
    } else {
        std::vector<testing_support::EarlierEntry> earlier;
        for (int i = 0; i < 50; ++i)
            earlier.push_back({"key" + std::to_string(i), 2, testing_support::EarlierInt(i * 1000)});
        file = testing_support::EarlierStoreFile(earlier);
    }
    state.SetLabel(state.range(0) == 0 ? "current form" : "earlier form");
    for (auto _ : state) {
        engine::store::Entries entries;
        std::string reason;
        benchmark::DoNotOptimize(engine::store::Parse(file, entries, reason));
    }
}
BENCHMARK(BM_ReadFiftyKeys)->Arg(0)->Arg(1);

}  // namespace
