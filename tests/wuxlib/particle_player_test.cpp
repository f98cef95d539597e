// The object pool and the pooled particle player: handing out and taking back, reuse order, the deferred
// play, the automatic return, and scene transitions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "render/ParticleSystem.h"
#include "support/Fixture.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/loadscene/LoadSceneManager.h"
#include "wuxlib/particles/ObjectPool.h"
#include "wuxlib/particles/ParticleObj.h"
#include "wuxlib/particles/ParticleSystemCallMaster.h"

namespace {

using engine::GameObject;
using engine::Handle;
using WUXLib::ObjectPool;
using WUXLib::ParticleObj;
using WUXLib::ParticleSystemCallMaster;

// A burst of particles that live `life` seconds; `loop` keeps emitting. Its own stop action destroys it,
// as the game's effects do, which the player must override.
std::unique_ptr<engine::Prefab> Effect(const char* name, float life = 0.5f, bool loop = false,
                                       bool onAwake = true) {
    // Captures by value, because the prefab keeps this function and runs it for later copies, when
    // the arguments of this call are gone.
    return std::make_unique<engine::Prefab>(name, [=](GameObject& root) {
        auto* ps = root.AddComponent<engine::ParticleSystem>();
        // With the default life, emission ends after 0.1 s and the last particle after about 0.6
        // s, so a wait of one second covers a whole run.
        ps->main.duration = 0.1f;
        ps->main.loop = loop;
        ps->main.playOnAwake = onAwake;
        ps->main.startLifetime = life;
        ps->main.stopAction = engine::ParticleSystemStopAction::Destroy;
        ps->emission.bursts = {{0, 5}};
    });
}

// Gives each test an active scene, an empty template and a spawner to parent the copies to. The
// pools are locals of the test bodies, so they end before the template they point to, which the
// fixture owns.
class ObjectPoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        sample = std::make_unique<engine::Prefab>("Thing", [](GameObject&) {});
        spawner = &GameObject::Create("Spawner")->transform();
    }
    std::unique_ptr<engine::Prefab> sample;
    // Borrowed: the spawner belongs to the scene.
    engine::Transform* spawner = nullptr;
};

TEST_F(ObjectPoolTest, HandsOutTheCopyFreedLongestAgoAndGrowsOneAtATime) {
    ObjectPool pool(sample.get(), spawner);
    std::vector<GameObject*> removed;
    // Records the order of the calls as well as their number.
    pool.OnObjRemoved = [&](GameObject* go) { removed.push_back(go); };
    GameObject* a = pool.GetObjInPool();
    GameObject* b = pool.GetObjInPool();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->transform().parent(), spawner);
    EXPECT_EQ(pool.ListCurrent().size(), 2u);
    EXPECT_TRUE(pool.ListAvailable().empty()) << "one copy made per empty hand-out";

    auto* elsewhere = &GameObject::Create("Elsewhere")->transform();
    // Both copies leave the spawner first; otherwise the later parent check would pass even if
    // RemoveObj never moved anything.
    a->transform().SetParent(elsewhere);
    b->transform().SetParent(elsewhere);
    // Freed in the reverse of the order they were made. Only a first-in, first-out free list then
    // hands out b before a; a stack or creation order would give a.
    pool.RemoveObj(b);
    pool.RemoveObj(a);
    EXPECT_EQ(removed, (std::vector<GameObject*>{b, a}));
    EXPECT_EQ(a->transform().parent(), spawner) << "taken back under the spawner";
    EXPECT_EQ(pool.GetObjInPool(), b) << "freed first, handed out first";
    EXPECT_EQ(pool.GetObjInPool(), a);
    EXPECT_EQ(pool.ListAvailable().size(), 0u);
}

TEST_F(ObjectPoolTest, TakesBackOnlyWhatItHandedOutOnce) {
    ObjectPool pool(sample.get(), spawner);
    GameObject* a = pool.GetObjInPool();
    int calls = 0;
    pool.OnObjRemoved = [&](GameObject*) { ++calls; };
    pool.RemoveObj(a);
    // By now a is in the free list and no longer among the current copies, so this call must do
    // nothing. Adding it again would let two callers receive the same object. The stranger and the
    // null are ignored in the same way, which keeps the callback count at 1.
    pool.RemoveObj(a);
    pool.RemoveObj(GameObject::Create("Stranger"));
    pool.RemoveObj(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pool.ListAvailable().size(), 1u);
    EXPECT_TRUE(pool.ListCurrent().empty());
    EXPECT_TRUE(a->activeSelf()) << "the pool never changes the active state";
}

TEST_F(ObjectPoolTest, RemovesAllAndDestroysTheFreeCopies) {
    ObjectPool pool(sample.get(), spawner);
    // Handles, not raw pointers, since the objects are destroyed below and a handle can still be
    // asked whether its object is alive.
    Handle<GameObject> a = pool.GetObjInPool(), b = pool.GetObjInPool(), c = pool.GetObjInPool();
    pool.RemoveAllCurrentObj();
    EXPECT_TRUE(pool.ListCurrent().empty());
    EXPECT_EQ(pool.ListAvailable().size(), 3u);
    pool.DestroyListAvailable();
    EXPECT_TRUE(pool.ListAvailable().empty());
    // The list is empty at once, but the objects are given a frame to go before the handles are
    // read.
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
}

TEST_F(ObjectPoolTest, ACopyDestroyedElsewhereLeavesThePool) {
    ObjectPool pool(sample.get(), spawner);
    GameObject* a = pool.GetObjInPool();
    GameObject* b = pool.GetObjInPool();
    pool.RemoveObj(b);
    // At this point a is handed out and b is free, so the two calls leave one dead entry in each
    // list.
    engine::Object::DestroyImmediate(a);  // with the caller's object
    engine::Object::DestroyImmediate(b);
    // The dead b must not be handed out, and the dead a must drop out of the current list, leaving
    // c alone there. Do not compare c with a or b: a new object may get the address of a destroyed
    // one.
    GameObject* c = pool.GetObjInPool();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(pool.ListCurrent().size(), 1u);
    EXPECT_EQ(pool.ListCurrent().front().Get(), c);
    EXPECT_TRUE(pool.ListAvailable().empty());
    pool.RemoveAllCurrentObj();
    EXPECT_EQ(pool.ListAvailable().size(), 1u);

    // A pool without a template can be constructed; the request is what fails, with null and a
    // logged error.
    ObjectPool empty(nullptr, spawner);
    EXPECT_EQ(empty.GetObjInPool(), nullptr);
    EXPECT_TRUE(log->Contains("no template", engine::LogLevel::Error));
}

// Prepares the shared player and a parent for the copies. The player comes from Instance(), so the
// tests neither create nor own it.
class ParticlePlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        player = ParticleSystemCallMaster::Instance();
        parent = &GameObject::Create("Parent")->transform();
        // Away from the origin so that local and world positions differ: a local offset of (1, 0,
        // 0) here is (4, 4, 0) in the world.
        parent->SetPosition({3, 4, 0});
    }
    void TearDown() override {
        // The event is static and outlasts a test. A subscriber left in it could be called by an
        // Invoke in a later test.
        WUXLib::LoadSceneManager::BeforeExitScene.Clear();
        EngineTest::TearDown();
    }
    ParticleSystemCallMaster* player = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(ParticlePlayerTest, LivesUnderThePersistentHost) {
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().name(), "Particle trans");
    EXPECT_EQ(player->transform().parent(), &WUXLib::DDOL::Instance()->transform());
    EXPECT_EQ(ParticleSystemCallMaster::Instance(), player);
}

TEST_F(ParticlePlayerTest, ACopyPlaysUnderItsParentAndComesBackWhenDone) {
    auto effect = Effect("Pop");
    Handle<ParticleObj> copy = player->PlayParticle(parent, {1, 0, 0}, effect.get());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Able());
    EXPECT_EQ(copy->Sample, effect.get());
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_EQ(copy->transform().parent(), parent);
    EXPECT_EQ(copy->transform().localPosition(), (engine::Vector3{1, 0, 0}));
    // The play starts at the end of the first frame, so particles are looked for only after a
    // second one.
    Frames(2);
    ASSERT_NE(copy->Par(), nullptr);
    EXPECT_GT(copy->Par()->particleCount(), 0);
    Seconds(1);
    ASSERT_TRUE(copy) << "its own stop action is replaced: the copy is kept";
    EXPECT_FALSE(copy->Able());
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_EQ(copy->transform().parent(), &player->transform());
    ASSERT_EQ(player->ParHolders().size(), 1u);
    EXPECT_EQ(player->ParHolders()[0]->Pool().ListAvailable().size(), 1u);
}

TEST_F(ParticlePlayerTest, PlaysRunningTogetherUseTwoCopiesAndTheFirstStoppedIsReused) {
    // Looping keeps both copies out until they are stopped, so the test decides the order in which
    // they return.
    auto effect = Effect("Fountain", 0.3f, true);
    Handle<ParticleObj> first = player->PlayParticle(parent, {}, effect.get());
    Handle<ParticleObj> second = player->PlayParticle(parent, {}, effect.get());
    EXPECT_NE(first.Get(), second.Get());
    // The pending plays must run before the stop, because a stop in the same frame is undone by
    // them.
    Frames(2);
    // Stopping the second copy first makes the return order differ from the creation order, so the
    // reuse check can tell them apart.
    player->StopParticle(second);
    Seconds(1);
    ASSERT_FALSE(second->Able());
    ASSERT_TRUE(first->Able());
    player->StopParticle(first);
    Seconds(1);
    ASSERT_FALSE(first->Able());
    EXPECT_EQ(player->PlayParticle(parent, {}, effect.get()), second.Get()) << "the first to come back";
    EXPECT_EQ(player->PlayParticle(parent, {}, effect.get()), first.Get());
    EXPECT_EQ(player->ParHolders().size(), 1u);
    EXPECT_EQ(player->ParHolders()[0]->Pool().ListCurrent().size(), 2u);
}

TEST_F(ParticlePlayerTest, HoldersAreMatchedByTemplateIdentity) {
    // Same name and same settings, yet two objects: a holder matched by name would serve both.
    auto first = Effect("Pop"), second = Effect("Pop");
    player->PlayParticle(parent, {}, first.get(), true);
    player->PlayParticle(parent, {}, second.get());
    player->PlayParticle(parent, {}, first.get(), false);
    ASSERT_EQ(player->ParHolders().size(), 2u) << "an equal template is another template";
    EXPECT_EQ(player->ParHolders()[0]->Template(), first.get());
    EXPECT_TRUE(player->ParHolders()[0]->KeepOnLoadScene()) << "a later play does not change the flag";
    EXPECT_FALSE(player->ParHolders()[1]->KeepOnLoadScene());
    EXPECT_EQ(player->PlayParticle(parent, {}, nullptr), nullptr);
}

TEST_F(ParticlePlayerTest, ThePlayWaitsForTheEndOfTheFrame) {
    // Without play on awake, only the player's deferred call can start this effect, so the check
    // before the frame shows that the play really waits.
    auto effect = Effect("Quiet", 0.5f, false, false);
    Handle<ParticleObj> copy = player->PlayParticle(parent, {}, effect.get());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->Par()->isPlaying());
    player->StopParticle(copy);  // undone by the play at the end of the frame
    Frames(1);
    EXPECT_TRUE(copy->Par()->isPlaying());
    Frames(1);
    EXPECT_GT(copy->Par()->particleCount(), 0);
}

TEST_F(ParticlePlayerTest, ALoopingEffectComesBackOnlyWhenStopped) {
    auto effect = Effect("Fountain", 0.3f, true);
    Handle<ParticleObj> copy = player->PlayParticle(parent, {}, effect.get());
    // Ten times the particle life: without looping the copy would have been back long before.
    Seconds(3);
    EXPECT_TRUE(copy->Able());
    player->StopParticle(copy);
    EXPECT_TRUE(copy->Able()) << "live particles finish first";
    Seconds(1);
    EXPECT_FALSE(copy->Able());
    player->StopParticle(copy);  // already back: nothing
    EXPECT_FALSE(copy->Par()->isPlaying());
}

TEST_F(ParticlePlayerTest, ACopyDestroyedWithItsParentIsNeverTouched) {
    auto effect = Effect("Pop");
    Handle<ParticleObj> copy = player->PlayParticle(parent, {}, effect.get());
    // The copy is a child of this object and goes with it, while its play is still pending.
    // Neither that play nor the later stop through the emptied handle may touch it.
    engine::Object::Destroy(&parent->gameObject());
    Frames(1);
    EXPECT_FALSE(copy);
    player->StopParticle(copy);
    auto* again = &GameObject::Create("Again")->transform();
    Handle<ParticleObj> next = player->PlayParticle(again, {}, effect.get());
    ASSERT_TRUE(next);
    // One, not two: the destroyed copy no longer counts as handed out.
    EXPECT_EQ(player->ParHolders()[0]->Pool().ListCurrent().size(), 1u);
}

TEST_F(ParticlePlayerTest, LeavingASceneDropsTheHoldersNotKept) {
    auto kept = Effect("Kept"), dropped = Effect("Dropped");
    Handle<ParticleObj> keptCopy = player->PlayParticle(parent, {}, kept.get(), true);
    Handle<ParticleObj> droppedCopy = player->PlayParticle(parent, {}, dropped.get());
    Handle<ParticleObj> stillPlaying = player->PlayParticle(parent, {}, dropped.get());
    player->StopParticle(stillPlaying);
    Seconds(1);  // the first two are back in their pools
    // This gives the unkept holder one copy in use and one free, the two cases that leaving a
    // scene treats differently.
    Handle<ParticleObj> playing =
        player->PlayParticle(parent, {}, dropped.get());  // the dropped one's free copy
    ASSERT_EQ(playing.Get(), droppedCopy.Get());
    // Whatever its name says, this copy is back by now and is the free one that must be destroyed
    // below.
    ASSERT_FALSE(stillPlaying->Able());

    // Raises only the event, without loading a scene, so the parent and the copies under it stay
    // alive.
    WUXLib::LoadSceneManager::BeforeExitScene.Invoke();
    Frames(1);
    ASSERT_EQ(player->ParHolders().size(), 1u);
    EXPECT_EQ(player->ParHolders()[0]->Template(), kept.get());
    EXPECT_TRUE(keptCopy) << "a kept holder's free copy survives";
    EXPECT_FALSE(stillPlaying) << "an unkept holder's free copy is destroyed";
    ASSERT_TRUE(playing) << "handed-out copies stay with their parents";
    EXPECT_TRUE(playing->Able());
    // The holder is no longer in ParHolders, but this copy still has to find its way back, so
    // dropping a holder must not cut off copies in use.
    Seconds(1);
    ASSERT_TRUE(playing);
    EXPECT_FALSE(playing->Able()) << "it still comes back, to the forgotten holder";
}

}  // namespace
