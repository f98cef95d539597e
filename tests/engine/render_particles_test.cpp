/*
 * Runs particle effects through simulated time and checks their counts, play state, position and
 * final clean-up. Each test attaches a ParticleSystem to an object, sets its public fields before
 * the first frame runs, then advances with Frames or Seconds and reads the system back. Lifetimes
 * and waits are chosen together: a long lifetime keeps every particle countable, a short one lets
 * the effect end within the test. The last test alone looks at a rendered picture, using the
 * camera of the fixture.
 */
#include <gtest/gtest.h>

#include "core/Resources.h"
#include "render/ParticleSystem.h"
#include "render_fixture.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;
using render_testing::RenderTest;

// Adds a system that emits `count` particles in one burst at time 0. The returned pointer belongs
// to `go` and is valid only while that object lives; callers may still change its fields until the
// next frame.
ParticleSystem* Burst(GameObject* go, int count, float lifetime, ParticleSystemStopAction action) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.2f;
    ps->main.startLifetime = lifetime;
    ps->main.stopAction = action;
    ps->emission.bursts = {{0, count}};
    return ps;
}

// Sits on the same object as the system and counts the callbacks, so a test can tell an early or
// repeated call from a single one.
class Stopped final : public engine::Component, public engine::ParticleSystemStoppedHandler {
public:
    void OnParticleSystemStopped() override { ++calls; }
    int calls = 0;
};

using ParticleTest = RenderTest;

TEST_F(ParticleTest, APlayedEffectWithTheDestroyActionLeavesNoObjectBehind) {
    const size_t before = engine::ObjectRegistry::liveCount();
    engine::Resources::Add("Pop", std::make_unique<engine::Prefab>("Pop", [](GameObject& root) {
                               Burst(&root, 30, 0.5f, ParticleSystemStopAction::Destroy);
                               auto* child = GameObject::Create("Sparks", &root.transform());
                               // These outlive the root's particles, 0.8 s against 0.5 s, so the
                               // root's Destroy action has to wait for them.
                               Burst(child, 10, 0.8f, ParticleSystemStopAction::None);
                           }));
    GameObject* pop = engine::Instantiate(*engine::Resources::Load<engine::Prefab>("Pop"),
                                          engine::Vector3(1, 2, 0), engine::Quaternion::identity());
    // The raw pointer dangles once the effect destroys itself; the handle can still be asked
    // whether the object lives.
    Handle<GameObject> handle(pop);
    Frames(3);
    auto* ps = pop->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 30);
    Seconds(0.6f);
    // Fatal on purpose, since `ps` is read next and would dangle if the object were gone.
    ASSERT_TRUE(IsAlive(handle)) << "the child's particles still live";
    EXPECT_EQ(ps->particleCount(), 0);
    // About 1 s has now passed in all, beyond the child's 0.8 s, so the whole effect is over.
    Seconds(0.4f);
    EXPECT_FALSE(IsAlive(handle));
    EXPECT_EQ(engine::ObjectRegistry::liveCount(), before);
}

TEST_F(ParticleTest, ALoopingEffectRunsUntilStoppedThenCallsBackOnce) {
    auto* go = GameObject::Create("Loop");
    auto* ps = go->AddComponent<ParticleSystem>();
    auto* handler = go->AddComponent<Stopped>();
    ps->main.loop = true;
    ps->main.startLifetime = 0.3f;
    ps->main.stopAction = ParticleSystemStopAction::Callback;
    ps->emission.rateOverTime = 20;
    // Ten lifetimes long: at 20 per second and 0.3 s each, about 6 particles are alive at a time
    // while old ones are replaced.
    Seconds(3);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_EQ(handler->calls, 0);
    // Stopping without arguments ends emission but keeps the living particles; the callback comes
    // only once they have died, within 0.3 s.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);  // they live on
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(handler->calls, 1);
    // More time after the end shows that the callback isn't repeated on later frames.
    Seconds(0.5f);
    EXPECT_EQ(handler->calls, 1);
}

TEST_F(ParticleTest, RateEmitsOverTheDurationAndMaxParticlesCaps) {
    struct Case {
        float rate;
        int max;
        int expected;
    } cases[] = {{10, 200, 10}, {100, 200, 100}, {100, 40, 40}};
    for (const auto& c : cases) {
        auto* go = GameObject::Create("Rate");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 1;
        // Longer than the 1.5 s run, so no particle dies and the count equals the number emitted:
        // rate times 1 s, cut off at the maximum. A rate of 100 gives 100 with room for 200, but
        // 40 with room for 40.
        ps->main.startLifetime = 10;
        ps->main.maxParticles = c.max;
        ps->emission.rateOverTime = c.rate;
        Seconds(1.5f);
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << c.rate << " per second, at most " << c.max;
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_TRUE(ps->isPlaying());  // until the last particle dies
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ParticleTest, PlayAndStopReachTheChildren) {
    auto* root = GameObject::Create("Root");
    root->SetActive(false);  // configured before it wakes, as a template would be
    auto* a = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Child", &root->transform());
    auto* b = child->AddComponent<ParticleSystem>();
    for (auto* ps : {a, b}) {
        // Set while the root is inactive, because waking is the moment when this flag takes
        // effect.
        ps->main.playOnAwake = false;
        ps->main.loop = true;
        ps->emission.rateOverTime = 30;
    }
    root->SetActive(true);
    Frames(2);
    EXPECT_FALSE(b->isPlaying());
    a->Play();
    EXPECT_TRUE(b->isPlaying());
    Seconds(0.5f);
    EXPECT_GT(b->particleCount(), 0);
    // With both arguments true the stop reaches the child and also removes its living particles at
    // once.
    a->Stop(true, true);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(b->particleCount(), 0);
    // Passing false starts the parent alone.
    a->Play(false);
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(ParticleTest, LocalParticlesFollowTheObjectAndWorldOnesStay) {
    struct Case {
        engine::ParticleSystemSimulationSpace space;
        float expectedX;
    } cases[] = {{engine::ParticleSystemSimulationSpace::Local, 5},
                 {engine::ParticleSystemSimulationSpace::World, 0}};
    for (const auto& c : cases) {
        auto* go = GameObject::Create("Space");
        auto* ps = Burst(go, 5, 10, ParticleSystemStopAction::None);
        ps->main.startSpeed = 0;
        // With no speed and no radius the particles stay where they were emitted, so the centre of
        // the bounds shows that point and nothing else.
        ps->shape.radius = 0;
        ps->main.simulationSpace = c.space;
        // Lets the burst come out at the origin before the object moves; particles emitted after
        // the move would be at 5 in either space.
        Frames(2);
        go->transform().SetPosition({5, 0, 0});
        Frames(1);
        EXPECT_NEAR(ps->bounds().center.x, c.expectedX, 0.2f);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
    auto* go = GameObject::Create("Fall");
    auto* ps = Burst(go, 5, 10, ParticleSystemStopAction::None);
    ps->main.startSpeed = 0;
    ps->shape.radius = 0;
    ps->main.gravityModifier = 1;
    Seconds(1);
    // Falling from rest for 1 s covers half of 9.81, about 4.9 units; the tolerance leaves room
    // for the simulation's frame steps.
    EXPECT_NEAR(ps->bounds().center.y, -0.5f * 9.81f, 0.4f);
}

TEST_F(ParticleTest, ParticlesShowInTheFrameInTheirColour) {
    auto* go = GameObject::Create("Glow");
    auto* ps = Burst(go, 20, 10, ParticleSystemStopAction::None);
    ps->main.startSpeed = 0;
    ps->shape.radius = 0;
    ps->main.startSize = 1;
    // Equal ends of the colour range leave no random spread between particles.
    ps->main.startColorMin = ps->main.startColorMax = engine::Color(1, 0, 0);
    Frames(3);
    Render();
    // The origin shows at the screen's centre, (360, 640). At 100 pixels per unit a particle of
    // size 1 reaches about 50 pixels from there, so the pixel 100 higher is still background.
    EXPECT_TRUE(render_testing::Near(FramePixel(360, 640), engine::Color(1, 0, 0), 8));
    EXPECT_TRUE(render_testing::Near(FramePixel(360, 740), render_testing::kBackground));
}

}  // namespace
