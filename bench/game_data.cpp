// The game's saved record and sounds: saving and loading a full record (200 board items, 6 scores) through
// the binary save file with its repair, making the sound catalogue at start, and a frame that restarts a
// sound once the channel pool has grown.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/Engine.h"
#include "core/Scene.h"
#include "game/audios/AudioAssets.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/SoundCatalogue.h"
#include "game/datas/LocalDataJson.h"
#include "support/HeadlessRun.h"
#include "wuxlib/audio/AudioPlayer.h"
#include "wuxlib/data/BinaryDataManager.h"

namespace {

// The game's scene beside a headless engine over a fresh data folder.
struct Run : testing_support::HeadlessRun {
    Run() { engine::SceneManager::CreateScene("Game"); }
};

Game::LocalData FullRecord() {
    Game::LocalData data;
    data.SetupDefault();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-4.9f, 4.9f), angle(-180, 180);
    for (int i = 1; i <= 200; ++i)
        data.itemStatsData.SetItemPositionData(i, i % 11, {x(rng), x(rng), 0}, {0, 0, angle(rng)});
    for (int round = 0; round < 6; ++round) {
        data.score.SetTempCurrentScore(1000 * (round + 1));
        data.score.SetHighScore();
    }
    return data;
}

void BM_SaveLocalData(benchmark::State& state) {
    Run run;
    const Game::LocalData data = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(WUXLib::BinaryDataManager::SaveData(data, "data.kelbo"));
}
BENCHMARK(BM_SaveLocalData)->Unit(benchmark::kMicrosecond);

void BM_LoadLocalData(benchmark::State& state) {
    Run run;
    WUXLib::BinaryDataManager::SaveData(FullRecord(), "data.kelbo");
    for (auto _ : state) {
        // The game's own reader: repairs, and checks that every field is there.
        Game::LocalData data =
            WUXLib::BinaryDataManager::LoadData<Game::LocalData>("data.kelbo", Game::ReadLocalData);
        benchmark::DoNotOptimize(data.score.tempCurrentScore);
    }
}
BENCHMARK(BM_LoadLocalData)->Unit(benchmark::kMicrosecond);

void BM_BuildSoundCatalogue(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Game::SoundCatalogue::Build());
}
BENCHMARK(BM_BuildSoundCatalogue)->Unit(benchmark::kMillisecond);

// A frame with a merge sound restarted in it, the music playing: the pool must not grow.
void BM_FrameWithMergeSound(benchmark::State& state) {
    Run run;
    Game::AudioAssets::Register();
    const Game::AudioSoManager* audio = Game::AudioSoManager::Instance();
    audio->PlayMusicById(Game::SoundCatalogue::kMusic, true);
    audio->PlaySoundById(Game::SoundCatalogue::kMerge, false);
    audio->PlaySoundById(Game::SoundCatalogue::kMerge, false);
    for (auto _ : state) {
        audio->PlaySoundById(Game::SoundCatalogue::kMerge, false);
        engine::Engine::Step(1.0f / 60);
    }
    const WUXLib::AudioPlayer* player = WUXLib::AudioPlayer::Instance();
    state.counters["channels"] = static_cast<double>(
        player->currentSounds().size() + player->currentMusic().size() + player->availableChannels().size());
}
BENCHMARK(BM_FrameWithMergeSound);

}  // namespace
