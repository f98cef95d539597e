// Cost of the items at play: a frame with a settled board, a burst of merges, the next-item draw over a
// full pool, an effect a frame made fresh or taken from the pool, and drawing the art at start.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "game/controllers/MergeNotifications.h"
#include "game/controllers/ParticleController.h"
#include "game/controllers/SpawnItemController.h"
#include "game/items/ItemBase.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/ItemAssets.h"
#include "game/scenes/ItemSettings.h"
#include "game/scenes/MascotArt.h"
#include "game/so/ParticleSO.h"
#include "physics/BoxCollider2D.h"
#include "physics/Physics2D.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 1.0f / 60;
constexpr float kFloorTop = -6.9f;

// The game manager's part in a merge: the next item where it was asked for.
struct Merger : engine::Component {
    Game::SpawnItemController* spawner = nullptr;
    int merges = 0;
    void OnMerge(Vector3 at, int id) {
        ++merges;
        spawner->SpawnItem(at, id, {}, false);
    }
};

struct Board {
    engine::LogCapture quiet;
    engine::Transform* pool = nullptr;
    Game::SpawnItemController* spawner = nullptr;
    Merger* merger = nullptr;

    Board() {
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 3;
        Engine::Init(o);
        engine::Physics2D::Install();
        engine::SceneManager::CreateScene("Bench");
        Game::ItemAssets::Register(nullptr);
        auto wall = [](engine::Vector2 at, engine::Vector2 size) {
            auto* go = GameObject::Create("Wall");
            go->transform().SetPosition(at);
            go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        };
        wall({0, kFloorTop - 0.5f}, {12, 1});
        wall({-5.42f, 0}, {1, 16});
        wall({5.42f, 0}, {1, 16});
        pool = &GameObject::Create("ItemPool")->transform();
        spawner = GameObject::Create("Spawner")->AddComponent<Game::SpawnItemController>();
        spawner->SetItemPool(pool);
        spawner->itemFr = Game::ItemAssets::ItemTemplates();
        merger = GameObject::Create("GameManager")->AddComponent<Merger>();
        merger->spawner = spawner;
        Game::MergeNotifications::OnMergeItem.Clear();
        Game::MergeNotifications::OnMergeItem += {merger, &Merger::OnMerge};
    }
    ~Board() {
        Game::MergeNotifications::OnMergeItem.Clear();
        Engine::Shutdown();
    }
    // Items of mixed ids dropped at random until `count` lie in the container (merges take some away).
    void Fill(int count) {
        for (int drops = 0; pool->childCount() < count && drops < 400; ++drops) {
            spawner->SpawnItem({engine::Random::Range(-4.0f, 4.0f), 4.0f, 0}, engine::Random::Range(0, 7), {},
                               true);
            for (int f = 0; f < 12; ++f) Engine::Step(kDt);
        }
        for (int f = 0; f < 600; ++f) Engine::Step(kDt);
    }
};

void BM_BoardFrame(benchmark::State& state) {
    Board board;
    board.Fill(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::Step(kDt);
    state.counters["items"] = static_cast<double>(board.pool->childCount());
}
BENCHMARK(BM_BoardFrame)->Arg(20)->Arg(45)->Unit(benchmark::kMicrosecond);

// Eight pairs touching at once, every frame until the last has merged and its pair is gone.
void BM_MergeBurst(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        for (int k = 0; k < 8; ++k) {
            const int id = k % 4;
            const float x = -3.5f + static_cast<float>(k % 4) * 2.3f,
                        y = kFloorTop + 1 + static_cast<float>(k / 4) * 2.5f;
            board.spawner->SpawnItem({x - 0.4f, y, 0}, id, {}, true);
            board.spawner->SpawnItem({x + 0.4f, y, 0}, id, {}, true);
        }
        for (int f = 0; f < 20; ++f) Engine::Step(kDt);
        board.spawner->DestroyItems();
        Engine::Step(kDt);
    }
    state.counters["merges/burst"] = benchmark::Counter(static_cast<double>(board.merger->merges) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MergeBurst)->Unit(benchmark::kMillisecond);

void BM_NextItemDraw(benchmark::State& state) {
    Board board;
    board.Fill(60);
    for (auto _ : state) benchmark::DoNotOptimize(board.spawner->GetNextItem());
}
BENCHMARK(BM_NextItemDraw);

// One merge effect started each frame under the same parent, made fresh (and destroying itself) or taken
// from the pool.
void BM_EffectEachFrame(benchmark::State& state) {
    Board board;
    const bool pooled = state.range(0) != 0;
    auto* particles = GameObject::Create("Particles")->AddComponent<Game::ParticleController>();
    particles->par = Game::ItemAssets::ParticleTemplates();
    auto* where = &GameObject::Create("Where")->transform();
    const Game::ParticleSO* catalogue = Game::ParticleSO::Instance();
    auto play = [&] {
        if (pooled)
            catalogue->PlayParticle(where, 4);
        else
            particles->PlayParticleByParent(4, where, 1);
        Engine::Step(kDt);
    };
    for (int f = 0; f < 120; ++f) play();  // steady state: as many end as start
    for (auto _ : state) play();
    state.SetLabel(pooled ? "pooled" : "fresh copy");
}
BENCHMARK(BM_EffectEachFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawArt(benchmark::State& state) {
    auto settings = Game::ItemSettings::Load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game::ItemArt::Draw(*settings));
        benchmark::DoNotOptimize(Game::MascotArt::Draw());
    }
}
BENCHMARK(BM_DrawArt)->Unit(benchmark::kMillisecond);

}  // namespace
