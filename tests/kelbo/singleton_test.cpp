/*
 * Compares three singleton bases on live game objects: what Instance finds or creates, which
 * object wins when there are several, and what survives a scene change. The persistent kind keeps
 * the first, the plain kind follows the latest and destroys nothing, and the regulator destroys
 * those with an earlier initialization time. Destruction normally waits for the end of a frame, so
 * the tests run frames before checking what is alive.
 */
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "kelbo/common/PersistentSingleton.h"
#include "kelbo/common/RegulatorSingleton.h"
#include "kelbo/common/Singleton.h"
#include "support/Fixture.h"

using namespace engine;

namespace probe {
// Counts its Awake calls, so a test can tell that set-up has already run when Instance returns.
// The override must call the base version, which does the singleton's registration.
struct Keeper : Kelbo::PersistentSingleton<Keeper> {
    int setups = 0;
    void Awake() override {
        PersistentSingleton::Awake();
        ++setups;
    }
};
struct Local : Kelbo::Singleton<Local> {};
struct Newest : Kelbo::RegulatorSingleton<Newest> {};
}  // namespace probe

namespace {

using SingletonTest = testing_support::EngineTest;

// Looks at root objects of the active and the persistent scene, since a generated object may be in
// either. Objects with a parent are not counted.
int CountObjectsNamed(const std::string& name) {
    int n = 0;
    for (Scene* s : {SceneManager::GetActiveScene(), SceneManager::persistentScene()})
        if (s)
            for (GameObject* g : s->GetRootGameObjects()) n += g->name() == name;
    return n;
}

TEST_F(SingletonTest, InstanceCreatesOneNamedObjectOnce) {
    SceneManager::CreateScene("Game");
    EXPECT_FALSE(probe::Keeper::HasInstance());
    // Asking with TryGetInstance or HasInstance never creates an object, so both are checked
    // before the first call to Instance.
    EXPECT_EQ(probe::Keeper::TryGetInstance(), nullptr);
    EXPECT_EQ(CountObjectsNamed("Keeper Auto-Generated"), 0);  // TryGetInstance created nothing

    probe::Keeper* first = probe::Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Keeper Auto-Generated");
    EXPECT_EQ(first->setups, 1);  // set up inside Instance
    EXPECT_EQ(probe::Keeper::Instance(), first);
    EXPECT_EQ(CountObjectsNamed("Keeper Auto-Generated"), 1);
    EXPECT_EQ(first->gameObject().scene(), SceneManager::persistentScene());

    EXPECT_EQ(probe::Local::Instance()->gameObject().name(), "Local Auto-Generated");
    EXPECT_EQ(probe::Newest::Instance()->gameObject().name(), "Newest Auto-Generated");
}

// The regulator's own object is hidden and kept out of saving and unloading (the engine's value 61); the
// other two leave their objects' flags alone.
TEST_F(SingletonTest, OnlyTheRegulatorMarksTheObjectItCreates) {
    SceneManager::CreateScene("Game");
    EXPECT_EQ(static_cast<uint32_t>(probe::Newest::Instance()->gameObject().hideFlags()), 61u);
    EXPECT_EQ(probe::Keeper::Instance()->gameObject().hideFlags(), HideFlags::None);
    EXPECT_EQ(probe::Local::Instance()->gameObject().hideFlags(), HideFlags::None);
}

TEST_F(SingletonTest, InstanceFindsAnObjectAlreadyInTheScene) {
    SceneManager::CreateScene("Game");
    auto* go = GameObject::Create("placed");
    auto* local = go->AddComponent<probe::Local>();
    // A component already placed in the scene is returned as it is, and no generated object
    // appears beside it.
    EXPECT_EQ(probe::Local::Instance(), local);
    EXPECT_EQ(CountObjectsNamed("Local Auto-Generated"), 0);
}

TEST_F(SingletonTest, PersistentFirstInstanceWinsAndCopiesDestroyTheirObject) {
    SceneManager::CreateScene("Game");
    auto* a = GameObject::Create("a")->AddComponent<probe::Keeper>();
    auto* bObject = GameObject::Create("b");
    // The handle can be asked whether its object is alive after destruction, when the raw pointer
    // must no longer be used.
    Handle<GameObject> b(bObject);
    bObject->AddComponent<probe::Keeper>();
    EXPECT_TRUE(IsAlive(b));  // destruction waits for the end of the frame
    EXPECT_EQ(probe::Keeper::Instance(), a);
    Frames(1);
    EXPECT_FALSE(IsAlive(b));
    EXPECT_EQ(probe::Keeper::Instance(), a);
}

TEST_F(SingletonTest, PersistentInstanceSurvivesASceneChange) {
    SceneManager::Register("Level", [](Scene&) {});
    SceneManager::LoadScene("Level");
    Handle<probe::Keeper> keeper(GameObject::Create("keeper")->AddComponent<probe::Keeper>());
    // Loading the same scene again replaces its contents. The keeper survives because it was moved
    // to the persistent scene when it was set up.
    SceneManager::LoadScene("Level");
    Frames(1);
    ASSERT_TRUE(IsAlive(keeper));
    EXPECT_EQ(probe::Keeper::Instance(), keeper.Get());
}

TEST_F(SingletonTest, PersistentDetachesFromItsParentUnlessToldNot) {
    SceneManager::CreateScene("Game");
    for (bool unparent : {true, false}) {
        SCOPED_TRACE(unparent);
        auto* parent = GameObject::Create("parent");
        parent->transform().SetPosition({3, 4, 0});
        auto* child = GameObject::Create("child", &parent->transform());
        child->transform().SetLocalPosition({1, 0, 0});
        // Adding a component to an active object runs Awake at once, which would be too late for
        // the option. Awake is held back until SetActive(true) below.
        child->SetActive(false);  // set the option before the creation step runs
        auto* keeper = child->AddComponent<probe::Keeper>();
        keeper->AutoUnparentOnAwake = unparent;
        child->SetActive(true);
        if (unparent) {
            EXPECT_EQ(child->transform().parent(), nullptr);
            // The parent at (3, 4, 0) plus the local offset (1, 0, 0) gives (4, 4, 0), so
            // detaching must not move the object in the world.
            EXPECT_EQ(child->transform().position(), Vector3(4, 4, 0));  // world placement kept
            EXPECT_EQ(child->scene(), SceneManager::persistentScene());
        } else {
            EXPECT_EQ(child->transform().parent(), &parent->transform());
        }
        // Destroyed at once, not at the end of a frame, so that the second pass does not meet a
        // living keeper from the first and lose to it.
        Object::DestroyImmediate(child);
        Object::DestroyImmediate(parent);
    }
}

TEST_F(SingletonTest, SingletonLatestWinsAndNothingIsDestroyed) {
    SceneManager::CreateScene("Game");
    Handle<GameObject> first(GameObject::Create("first"));
    first->AddComponent<probe::Local>();
    auto* second = GameObject::Create("second")->AddComponent<probe::Local>();
    Frames(1);
    // The later component takes over as the instance, but the earlier object stays alive, unlike
    // with the other two kinds.
    EXPECT_EQ(probe::Local::Instance(), second);
    EXPECT_TRUE(IsAlive(first));
    EXPECT_EQ(second->gameObject().scene()->name(), "Game");  // not made persistent
}

TEST_F(SingletonTest, SingletonGoesWithItsScene) {
    SceneManager::Register("Level",
                           [](Scene&) { GameObject::Create("local")->AddComponent<probe::Local>(); });
    SceneManager::Register("Other", [](Scene&) {});
    SceneManager::LoadScene("Level");
    EXPECT_TRUE(probe::Local::HasInstance());
    SceneManager::LoadScene("Other");
    // Gives the old scene's objects a frame to go away. The instance must then read as absent and
    // not as a pointer to a destroyed component.
    Frames(1);
    EXPECT_FALSE(probe::Local::HasInstance());
    EXPECT_EQ(probe::Local::TryGetInstance(), nullptr);
}

TEST_F(SingletonTest, RegulatorNewestDestroysOlderButKeepsSameTimeOnes) {
    SceneManager::CreateScene("Game");
    Handle<GameObject> old1(GameObject::Create("old1"));
    old1->AddComponent<probe::Newest>();
    Handle<GameObject> old2(GameObject::Create("old2"));
    old2->AddComponent<probe::Newest>();  // same time as old1: both kept
    Frames(1);
    EXPECT_TRUE(IsAlive(old1));
    EXPECT_TRUE(IsAlive(old2));
    // With equal times neither object is older, so neither is destroyed and the first one remains
    // the instance.
    EXPECT_EQ(probe::Newest::Instance(), old1->GetComponent<probe::Newest>());

    // Lets time pass so that the next component gets a later initialization time than the first
    // two. Without these frames it would count as created at the same time and destroy nothing.
    Frames(2);
    auto* newest = GameObject::Create("newest")->AddComponent<probe::Newest>();
    EXPECT_GT(newest->InitializationTime(), 0.0f);
    EXPECT_EQ(newest->gameObject().scene(), SceneManager::persistentScene());
    Frames(1);
    EXPECT_FALSE(IsAlive(old1));
    EXPECT_FALSE(IsAlive(old2));
    EXPECT_EQ(probe::Newest::Instance(), newest);
}

}  // namespace
