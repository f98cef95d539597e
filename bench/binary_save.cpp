// Saving and loading a record the size of the game's: 200 board entries and 6 scores (target: 1 ms each).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/Application.h"
#include "core/Engine.h"
#include "core/Log.h"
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

class Folder {
public:
    Folder()
        : path(std::filesystem::temp_directory_path() /
               ("pibo-bench-" + std::to_string(std::random_device{}()))) {
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 1;
        o.saveDir = path.string();
        engine::Engine::Init(o);
        engine::Log::SetLevel(engine::LogLevel::Error);
    }
    ~Folder() {
        engine::Engine::Shutdown();
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

void BM_SaveRecord(benchmark::State& state) {
    Folder folder;
    BenchRecord record;
    record.SetupDefault();
    for (auto _ : state) benchmark::DoNotOptimize(WUXLib::BinaryDataManager::SaveData(record, "bench.kelbo"));
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    Folder folder;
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

}  // namespace
