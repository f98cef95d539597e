// Cost of one full-screen show as the game sees it (show, close, hide and show-again walks, blocks laid
// and ended, the show report to its event listeners and the caller), and of reading the ad configuration.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/Application.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "kelbo/ads/AdSettings.h"
#include "kelbo/ads/TAdBanner.h"
#include "kelbo/ads/TAdInter.h"

using namespace Kelbo;

namespace {

// An interstitial whose network has an ad at once and closes it when asked.
class InstantInter : public TAdInter {
public:
    AdvertiserType _advertiserType() const override { return AdvertiserType::Admob; }
    void Load() override { loaded = true; }
    void Close() { AdClosed(_adUnitId, "bench"); }
    bool loaded = false;

protected:
    bool HasLoadedAd() const override { return loaded; }
    void PresentAd() override { loaded = false; }
};

class SilentBanner : public TAdBanner {
public:
    AdvertiserType _advertiserType() const override { return AdvertiserType::Admob; }
    void Load() override {}
    bool IsReady() const override { return true; }

protected:
    void DisplayView() override { ++changes; }
    void HideView() override { ++changes; }
    int changes = 0;
};

void BM_FullScreenShowCycle(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 1;
    engine::Engine::Init(o);
    engine::SceneManager::CreateScene("Bench");
    auto* inter = engine::GameObject::Create("inter")->AddComponent<InstantInter>();
    auto* banner = engine::GameObject::Create("banner")->AddComponent<SilentBanner>();
    AdResultGameEvent shows;
    int64_t seen = 0;
    for (int i = 0; i < state.range(0); ++i)
        shows.AddListener(
            WUXLib::Callback<const AdResult&>([&seen](const AdResult& r) { seen += r.placement.size(); }));
    inter->eventShowResult = &shows;
    inter->HideListOnShow = {banner};
    inter->ShowAgainListOnHide = {banner};
    inter->BlockListOnShow = {inter};
    inter->refBlockDuration =
        FloatReference(0.0f);  // ends within the frame, as the loop steps one each cycle
    inter->Init("bench-inter");
    banner->Init("bench-banner");
    banner->Show("Defaut");
    int64_t called = 0;
    for (auto _ : state) {
        inter->Show("game_over", [&called](const AdResult& r) { called += r.type == AdResultType::Success; });
        inter->Close();
        engine::Engine::Step(0);
    }
    benchmark::DoNotOptimize(seen);
    if (called != state.iterations()) state.SkipWithError("a show was not reported");
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FullScreenShowCycle)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_ParseAdSettings(benchmark::State& state) {
    std::ifstream in(engine::Application::assetsPath() + "/" + AdSettings::FileName);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    std::string error;
    for (auto _ : state) {
        auto settings = AdSettings::Parse(json, error);
        if (!settings) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_ParseAdSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
