// 150 circles of mixed radii settling in a box container: the physics layer's fixed step (Transform
// sync in and out, step, contact buffering and delivery) against a bare Box2D world holding the same
// bodies, built and stepped the same way in the same run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kCircles = 150;
constexpr int kSteps = 300;  // five seconds: falling, piling up, coming to rest
constexpr float kDt = 1.0f / 60.0f;

// x and y are the centre, w and h the full extents; the bare scene has to halve them for Box2D.
struct Wall {
    float x, y, w, h;
};
constexpr Wall kWalls[] = {{0, -0.5f, 12, 1}, {-5.42f, 10, 1, 21}, {5.42f, 10, 1, 21}};  // inner width ±4.92

struct Circle {
    float x, y, r;
};

// The start layout is computed without random numbers, so both scenes get identical circles. Rows
// hold eight, odd rows shifted right by 0.3: i = 13 gives row 1, column 5, radius 0.5, at (2.05,
// 2.25). Spacings of 1.17 and 1.25 exceed the largest sums of neighbouring radii (1.1 along a row,
// 1.2 between rows), so no two circles start overlapping.
std::vector<Circle> Circles() {
    std::vector<Circle> out;
    for (int i = 0; i < kCircles; ++i) {
        const float r = 0.2f + 0.1f * float(i % 5);
        const int row = i / 8, col = i % 8;
        out.push_back({-4.1f + 1.17f * float(col) + (row % 2) * 0.3f, 1.0f + 1.25f * float(row), r});
    }
    return out;
}

// Starts the global engine in its constructor and shuts it down in its destructor, so one instance
// must be gone before the next is built.
class LayerScene {
public:
    LayerScene() {
        EngineOptions o;
        o.headless = true;
        o.seed = 7;
        Engine::Init(o);
        Physics2D::Install();
        for (const Wall& w : kWalls) {
            auto* go = GameObject::Create("Wall");
            go->transform().SetPosition({w.x, w.y, 0});
            go->AddComponent<BoxCollider2D>()->SetSize({w.w, w.h});
        }
        auto* pool = GameObject::Create("Pool");  // items live under a pool, as in the game
        for (const Circle& c : Circles()) {
            auto* go = GameObject::Create("Item", &pool->transform());
            go->transform().SetPosition({c.x, c.y, 0});
            go->AddComponent<Rigidbody2D>();
            go->AddComponent<CircleCollider2D>()->SetRadius(c.r);
        }
    }
    ~LayerScene() { Engine::Shutdown(); }
    void Run() {
        // Steps the physics world directly instead of through Engine::Step, so the time holds no
        // other frame work.
        for (int i = 0; i < kSteps; ++i) PhysicsWorld::instance().FixedStep(kDt);
    }
};

class BareScene {
public:
    BareScene() : world_(b2Vec2(0, -9.81f)) {
        for (const Wall& w : kWalls) {
            b2BodyDef def;
            def.position.Set(w.x, w.y);
            b2PolygonShape box;
            // SetAsBox takes half extents: the floor's 12 by 1 becomes 6 by 0.5.
            box.SetAsBox(w.w / 2, w.h / 2);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.friction = 0.4f;  // the layer's default surface
            world_.CreateBody(&def)->CreateFixture(&fd);
        }
        for (const Circle& c : Circles()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(c.x, c.y);
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = c.r;
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            // Read only after the fixture exists, because CreateFixture recomputes the body's mass
            // from the density and would overwrite values set earlier.
            b2MassData md;
            body->GetMassData(&md);
            md.I *= 1.0f / md.mass;  // unit mass, as the layer's bodies have
            md.mass = 1;
            body->SetMassData(&md);
        }
    }
    void Run() {
        // 8 velocity and 3 position iterations per step.
        for (int i = 0; i < kSteps; ++i) world_.Step(kDt, 8, 3);
    }

private:
    b2World world_;
};

// Builds a new scene, times only its Run and returns those seconds. Construction and teardown fall
// in paused stretches, so they count neither in the returned value nor in the benchmark's own
// time.
template <class Scene>
double TimeOneSettle(benchmark::State& state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    scene->Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
    return seconds;
}

void BM_LayerFixedStep(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) total += TimeOneSettle<LayerScene>(state);
    // kAvgIterations divides by the iteration count: 0.6 s over 10 iterations is 2000 us per step
    // in total, reported as 200.
    state.counters["us_per_step"] =
        benchmark::Counter(total * 1e6 / kSteps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LayerFixedStep)->Unit(benchmark::kMillisecond);

void BM_BareBox2DStep(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) total += TimeOneSettle<BareScene>(state);
    state.counters["us_per_step"] =
        benchmark::Counter(total * 1e6 / kSteps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMillisecond);

// Both in turn within each iteration, so that machine noise hits them alike; reports the ratio.
void BM_LayerOverBareRatio(benchmark::State& state) {
    double layer = 0, bare = 0;
    for (auto _ : state) {
        layer += TimeOneSettle<LayerScene>(state);
        bare += TimeOneSettle<BareScene>(state);
    }
    state.counters["layer_us_per_step"] =
        benchmark::Counter(layer * 1e6 / kSteps, benchmark::Counter::kAvgIterations);
    state.counters["box2d_us_per_step"] =
        benchmark::Counter(bare * 1e6 / kSteps, benchmark::Counter::kAvgIterations);
    // Both totals cover the same number of iterations, so the ratio needs no averaging.
    state.counters["ratio"] = bare > 0 ? layer / bare : 0;
}
BENCHMARK(BM_LayerOverBareRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
