// Costs of the outside-service stand-ins: one analytics event written as a JSON line, a network callback's
// trip through its thread to a main-thread step, a remote-config read, and the pump's share of an idle frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "admob/Control.h"
#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"
#include "firebase/Analytics.h"
#include "firebase/Control.h"
#include "firebase/RemoteConfig.h"

using namespace engine;

namespace {

std::filesystem::path StartEngine() {
    auto dir = std::filesystem::temp_directory_path() / "pibo-bench-sdk";
    std::filesystem::create_directories(dir);
    Engine::Init({.headless = true, .seed = 1, .saveDir = dir.string()});
    return dir;
}

void Stop(const std::filesystem::path& dir) {
    Engine::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The round-finish event of the game: five parameters of three kinds.
void BM_AnalyticsEvent(benchmark::State& state) {
    LogCapture quiet;
    auto dir = StartEngine();
    using sdk::firebase::Parameter;
    for (auto _ : state)
        sdk::firebase::Analytics::LogEvent("round_finish", {{"round", int64_t{12}},
                                                            {"duration", int64_t{340}},
                                                            {"score", int64_t{18250}},
                                                            {"power", std::string("1,3,3")},
                                                            {"max_item", int64_t{9}}});
    state.SetItemsProcessed(state.iterations());
    Stop(dir);
}
BENCHMARK(BM_AnalyticsEvent)->Unit(benchmark::kMicrosecond);

// Load asked, completion on the network thread, its step run on the main thread: one frame each.
void BM_CallbackToMainThreadStep(benchmark::State& state) {
    LogCapture quiet;
    auto dir = StartEngine();
    int steps = 0;
    for (auto _ : state) {
        sdk::admob::Control::QueueLoad(sdk::admob::Format::Interstitial, sdk::admob::LoadOutcome::Fill());
        sdk::admob::InterstitialAd::Load("unit", sdk::admob::AdRequest(), [&](auto ad, auto) {
            sdk::admob::MainThreadExecutor::Execute([&steps, ad] {
                ++steps;
                ad->Destroy();
            });
        });
        Engine::Step(1.0f / 60);
    }
    if (steps != state.iterations()) state.SkipWithError("a step did not arrive in its frame");
    Stop(dir);
}
BENCHMARK(BM_CallbackToMainThreadStep)->Unit(benchmark::kMicrosecond);

// A typed read among 100 active values.
void BM_RemoteValueRead(benchmark::State& state) {
    LogCapture quiet;
    auto dir = StartEngine();
    auto& config = sdk::firebase::RemoteConfig::DefaultInstance();
    std::map<std::string, std::string> values;
    for (int i = 0; i < 100; ++i) values["key_" + std::to_string(i)] = std::to_string(i * 7);
    sdk::firebase::Control::QueueFetch(sdk::firebase::FetchOutcome::Success(values));
    config.FetchAsync(std::chrono::seconds(0));
    Engine::Step(1.0f / 60);
    config.ActivateAsync();
    Engine::Step(1.0f / 60);
    int64_t sum = 0;
    for (auto _ : state) sum += config.GetValue("key_57").longValue().value_or(0);
    benchmark::DoNotOptimize(sum);
    Stop(dir);
}
BENCHMARK(BM_RemoteValueRead);

// A frame with the stand-ins' pump installed and nothing due, against the same frame without it.
void BM_IdleFrame(benchmark::State& state) {
    LogCapture quiet;
    auto dir = StartEngine();
    if (state.range(0)) sdk::admob::Control::Reset();  // any stand-in call installs the pump
    Engine::Step(1.0f / 60);
    for (auto _ : state) Engine::Step(1.0f / 60);
    Stop(dir);
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
