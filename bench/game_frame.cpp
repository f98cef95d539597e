// A full game frame (physics, every component, tweens, routines; no drawing) of the real scene, against a
// bare Box2D world holding the same bodies stepped the same way, in one run: with a settled board (also
// against a bare step of the game's own world), and with a busy one (bodies awake just after a burst of
// drops and merges). The board aims at 120 items; the container holds fewer before equal neighbours'
// merges and the danger line stop the filling, and the "items" counter says how many it held.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/Random.h"
#include "core/Transform.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/const/SceneConst.h"
#include "game/datas/GameDataManager.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameScenes.h"
#include "physics/CircleCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "support/GameSession.h"
#include "support/Steps.h"

namespace {

using testing_support::GameSession;

constexpr int kBoardItems = 120;
constexpr float kFloorY = Game::Layout::kFloorY;
constexpr float kStackLimit = 3.4f;  // a stack whose top passes this would soon end the round
constexpr float kHalfWidth = Game::GameManager::kHalfWidth;
constexpr int kLargestId = 2;  // ids 0 to 2: small enough that the board can hold many
constexpr float kLargestRadius = 0.6f;

// The highest point of the items lying in the container (the floor's top when there are none).
float StackTop(const GameSession& game) {
    float top = kFloorY;
    for (const Game::ItemBase* item : game.Board())
        if (item->circleCollider)
            top = std::max(top, item->transform().position().y +
                                    item->circleCollider->radius() * item->transform().lossyScale().x);
    return top;
}

// Rows of restored items of mixed ids, each id differing from its left neighbour's, dropped from under
// the danger line until the board holds `count` or the stack nears the line; then ten seconds to settle.
void FillBoard(GameSession& game, int count) {
    const float step = 2 * kLargestRadius + 0.05f;
    for (int rows = 0;
         rows < 60 && static_cast<int>(game.Board().size()) < count && StackTop(game) < kStackLimit; ++rows) {
        int left = -1;
        const float rowY = StackTop(game) + kLargestRadius + 0.05f;  // a short fall: little bouncing
        const float offset = (rows % 2) * step / 2;
        for (float x = -kHalfWidth + kLargestRadius + offset; x < kHalfWidth - kLargestRadius; x += step) {
            if (static_cast<int>(game.Board().size()) >= count) break;
            int id = engine::Random::Range(0, left < 0 ? kLargestId + 1 : kLargestId);
            if (left >= 0 && id >= left) ++id;  // anything but the left neighbour's id
            left = id;
            game.spawner->SpawnItem({x, rowY, 0}, id, {}, /*isLoaditem=*/true);
        }
        testing_support::StepSeconds(0.8f);
    }
    testing_support::StepSeconds(10);
}

// A world of its own with copies of every body and fixture of `from`: type, pose, velocities, mass,
// shapes, surfaces, sensors, filters, sleep state; the same gravity.
std::unique_ptr<b2World> CloneWorld(const b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = to->CreateBody(&def);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
    }
    return to;
}

double SecondsOf(auto&& work) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int AwakeBodies(const b2World& world) {
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        awake += b->GetType() == b2_dynamicBody && b->IsAwake();
    return awake;
}

void BareStep(b2World& world) {
    const engine::Physics2DSettings& settings = engine::PhysicsWorld::instance().settings();
    world.Step(testing_support::kFrameStep, settings.velocityIterations, settings.positionIterations);
}

// Times one game frame and one bare world step, interleaved so that both see the same machine.
struct FrameTimer {
    double game = 0, bare = 0, own = 0;
    long frames = 0;
    long awake = 0, bareAwake = 0;  // summed over the frames

    double Step(b2World& world) {
        const double frame = SecondsOf([] { engine::Engine::Step(testing_support::kFrameStep); });
        bare += SecondsOf([&] { BareStep(world); });
        game += frame;
        ++frames;
        awake += AwakeBodies(*engine::PhysicsWorld::instance().world());
        bareAwake += AwakeBodies(world);
        return frame;
    }

    void Report(benchmark::State& state, const GameSession& session) const {
        const double n = static_cast<double>(std::max(1L, frames));
        state.counters["items"] = static_cast<int>(session.Board().size());
        state.counters["frame_ms"] = game / n * 1e3;
        state.counters["box2d_ms"] = bare / n * 1e3;
        state.counters["ratio"] = bare > 0 ? game / bare : 0;
        // After merges the two worlds part: the game's merged pairs are gone while the copy's roll on, so
        // the busy board's fair figure is the cost per awake body.
        state.counters["ratio_per_awake_body"] =
            bare > 0 && awake > 0 && bareAwake > 0
                ? (game / static_cast<double>(awake)) / (bare / static_cast<double>(bareAwake))
                : 0;
        state.counters["awake"] = static_cast<double>(awake) / n;
        state.counters["box2d_awake"] = static_cast<double>(bareAwake) / n;
        state.counters["finished"] = session.finished();
        if (own > 0) {
            state.counters["own_world_ms"] = own / n * 1e3;
            state.counters["ratio_to_own_world"] = game / own;
        }
    }
};

bool StartBoard(benchmark::State& state, GameSession& game) {
    if (!game.ready()) {
        state.SkipWithError("the scene has no game manager");
        return false;
    }
    // The panels the game opens over the board, as the executable has them; the board as a returning
    // player sees it: the first play's tutorial already offered, so that it does not cover the board.
    Game::RegisterGameScenes();
    Game::GameDataManager::Instance()->LocalData().SetFirstPlay();
    testing_support::StepSeconds(0.2f);  // the first held item
    FillBoard(game, kBoardItems);
    if (game.finished()) {
        state.SkipWithError("the board reached the danger line while settling");
        return false;
    }
    if (FyxCommon::SceneManagerWrapper::IsSceneLoaded(Game::SceneConst::MergeTut)) {
        state.SkipWithError("the merge tutorial is open over the board");
        return false;
    }
    return true;
}

// The iteration's time is the game frame's.
void BM_GameFrame(benchmark::State& state) {
    GameSession game;
    if (!StartBoard(state, game)) return;
    std::unique_ptr<b2World> bare = CloneWorld(*engine::PhysicsWorld::instance().world());
    for (int i = 0; i < 60; ++i) BareStep(*bare);
    FrameTimer timer;
    b2World& own = *engine::PhysicsWorld::instance().world();
    for (auto _ : state) {
        state.SetIterationTime(timer.Step(*bare));
        // The copy is a fresh, compact world; the game's own gathered its bodies and contacts over the
        // whole fill, and Box2D alone steps it more slowly. Asleep, it can be stepped outside the frame
        // without changing anything: the frame's cost over that step is what the engine and game add.
        timer.own += SecondsOf([&] { BareStep(own); });
    }
    timer.Report(state, game);
}
BENCHMARK(BM_GameFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30000);  // one run: the board is built once

constexpr int kBurstItems = 8;
constexpr int kBurstFrames = 60;

// Four pairs of equal items, each pair touching just above the stack so that it merges as it lands, and
// every body woken as the impacts would wake the pile.
void Burst(GameSession& game) {
    for (b2Body* b = engine::PhysicsWorld::instance().world()->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    if (StackTop(game) >= kStackLimit) return;  // no room: the wake alone
    const float rowY = StackTop(game) + kLargestRadius + 0.05f;
    constexpr int kPairs = kBurstItems / 2;
    for (int k = 0; k < kPairs; ++k) {
        const float x = -kHalfWidth + (2 * kHalfWidth) * (static_cast<float>(k) + 0.5f) / kPairs;
        const int id = engine::Random::Range(0, kLargestId + 1);
        for (float side : {-0.25f, 0.25f})
            game.spawner->SpawnItem({x + side, rowY, 0}, id, {}, /*isLoaditem=*/true);
    }
}

// The board busy: a burst every second, and the frames that follow it. The bare world is a copy taken
// just after each burst, so that both step the same bodies from there.
void BM_BusyGameFrame(benchmark::State& state) {
    GameSession game;
    if (!StartBoard(state, game)) return;
    std::unique_ptr<b2World> bare;
    FrameTimer timer;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kBurstFrames == 0) {
            Burst(game);
            testing_support::StepFrames(1);  // the burst's items join the world
            bare = CloneWorld(*engine::PhysicsWorld::instance().world());
        }
        state.SetIterationTime(timer.Step(*bare));
    }
    timer.Report(state, game);
}
BENCHMARK(BM_BusyGameFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6000);  // one run of 100 bursts: the board is built once

}  // namespace
