// Saving and loading a record the size of the game's: 200 board entries and 6 scores (target: 1 ms each).
// A durable save is timed beside the same system calls on the same bytes made with plain POSIX calls
// (three fsyncs: the temporary file, the folder after the backup, the folder after the rename), so what
// the save adds to the disk's own time shows on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/PlainDurableWrite.h"
#include "wuxlib/data/BinaryContainer.h"
#include "wuxlib/data/BinaryDataManager.h"

namespace {

struct BoardEntry {
    int id = 0;
    float x = 0, y = 0, rotation = 0;
};
WUX_JSON_FIELDS(BoardEntry, id, x, y, rotation)

struct ScoreEntry {
    int score = 0;
    std::string date;
};
WUX_JSON_FIELDS(ScoreEntry, score, date)

struct BenchRecord : WUXLib::BinaryData {
    std::vector<BoardEntry> board;
    std::vector<ScoreEntry> scores;
    int currentScore = 0;
    void SetupDefault() override {
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> pos(-4.9f, 4.9f);
        for (int i = 0; i < 200; ++i) board.push_back({i % 11, pos(rng), pos(rng), pos(rng) * 36});
        for (int i = 0; i < 6; ++i) {
            char date[16];
            std::snprintf(date, sizeof date, "%02d-05-2025", i + 1);
            scores.push_back({1000 * (6 - i), date});
        }
    }
};
WUX_JSON_FIELDS(BenchRecord, board, scores, currentScore)

void BM_SaveRecord(benchmark::State& state) {
    testing_support::HeadlessRun run;
    BenchRecord record;
    record.SetupDefault();
    for (auto _ : state) benchmark::DoNotOptimize(WUXLib::BinaryDataManager::SaveData(record, "bench.kelbo"));
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

// The reference: the system calls of BM_SaveRecord on its bytes, and nothing else.
void BM_SaveRecordSameSystemCalls(benchmark::State& state) {
    testing_support::HeadlessRun run;
    BenchRecord record;
    record.SetupDefault();
    const std::string bytes = WUXLib::container::Write(WUXLib::JsonTool::SerializeObject(record));
    const std::string file = (run.path() / "bench.kelbo").string();
    testing_support::PlainDurableWrite(file, bytes, false);
    for (auto _ : state) benchmark::DoNotOptimize(testing_support::PlainDurableWrite(file, bytes, true));
}
BENCHMARK(BM_SaveRecordSameSystemCalls)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    testing_support::HeadlessRun run;
    BenchRecord record;
    record.SetupDefault();
    WUXLib::BinaryDataManager::SaveData(record, "bench.kelbo");
    for (auto _ : state) {
        BenchRecord loaded = WUXLib::BinaryDataManager::LoadData<BenchRecord>("bench.kelbo");
        benchmark::DoNotOptimize(loaded.board.data());
    }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

// The same record's encoding alone, without the file system.
void BM_EncodeDecodeRecord(benchmark::State& state) {
    BenchRecord record;
    record.SetupDefault();
    std::string error;
    for (auto _ : state) {
        BenchRecord back;
        WUXLib::JsonTool::TryDeserializeObject(WUXLib::JsonTool::SerializeObject(record), back, error);
        benchmark::DoNotOptimize(back.board.data());
    }
}
BENCHMARK(BM_EncodeDecodeRecord)->Unit(benchmark::kMicrosecond);

// The text of a save alone: record to indented JSON to container bytes.
void BM_EncodeRecord(benchmark::State& state) {
    BenchRecord record;
    record.SetupDefault();
    for (auto _ : state)
        benchmark::DoNotOptimize(WUXLib::container::Write(WUXLib::JsonTool::SerializeObject(record)));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
