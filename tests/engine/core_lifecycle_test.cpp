/*
 * Records the order in which the engine calls component hooks and compares it with exact lists.
 * Recorder appends its calls to the shared gCalls, which the fixture empties before a test and
 * some tests empty again to drop the calls made while setting up. Frames and Seconds drive the
 * engine, while creation, activation and destruction happen between frames or inside hooks.
 * Smaller components cover self-destruction, exceptions, inherited hooks and classes with a single
 * hook, and the last test covers lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Find.h"
#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

class Recorder : public Component {
public:
    // The id prefixes each entry, so lists can tell several recorders apart; with the default,
    // Awake is logged as r.Awake.
    explicit Recorder(std::string id_ = "r") : id(std::move(id_)) {}
    std::string id;
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void FixedUpdate() override { gCalls.push_back(id + ".FixedUpdate"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void LateUpdate() override { gCalls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
        SceneManager::CreateScene("Test");
    }
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeFixedAndUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Both hooks ran inside AddComponent, before any frame; Start is left for the first frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateTreeAwakesWholeBeforeAnyOnEnable) {
    // Inside the template the root's Awake does not run at AddComponent, or root.Awake and
    // root.OnEnable would both come before child.Awake.
    Prefab prefab("P", [](GameObject& root) {
        root.AddComponent<Recorder>("root");
        auto* child = GameObject::Create("child", &root.transform());
        child->AddComponent<Recorder>("child");
    });
    auto* clone = Instantiate(prefab);
    EXPECT_EQ(clone->name(), "P(Clone)");
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    // Added while the object is inactive, so AddComponent runs neither Awake nor OnEnable.
    go->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(gCalls.empty());
    go->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndStopsUpdates) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>("c");
    Frames(1);
    gCalls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // A child keeps its own flag when the parent goes inactive, which is how it comes back with
    // the parent.
    EXPECT_TRUE(child->activeSelf());
    Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
    gCalls.clear();
    parent->SetActive(true);
    Frames(1);
    // Start ran in the first frame and is not repeated on reactivation, nor is Awake.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnEnable", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>("p");
    auto* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>("c");
    Handle<GameObject> hp(parent), hc(child);
    Frames(1);
    gCalls.clear();
    Object::Destroy(parent);
    EXPECT_TRUE(IsAlive(hp));  // still usable until the end of the frame
    Frames(1);
    EXPECT_FALSE(IsAlive(hp));
    EXPECT_FALSE(IsAlive(hc));
    // The frame still ran for both, then destruction, children first.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                                                "p.LateUpdate", "c.LateUpdate", "c.OnDisable", "p.OnDisable",
                                                "c.OnDestroy", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("a");
    Handle<GameObject> h(go);
    Object::Destroy(go, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s makes 0.55 s and passes it.
    Seconds(0.45f);
    EXPECT_TRUE(IsAlive(h));
    Seconds(0.1f);
    EXPECT_FALSE(IsAlive(h));
}

// Objects made and destroyed from inside callbacks: the new one starts next frame, the destroyed one
// gets no further calls, and nobody is called twice.
class Spawner : public Component {
public:
    Handle<GameObject> victim;
    int updates = 0;
    void Update() override {
        if (updates++ != 0) return;
        auto* spawned = GameObject::Create("spawned");
        spawned->AddComponent<Recorder>("s");
        Object::Destroy(victim.Get());
        Object::Destroy(victim.Get());  // twice is harmless
    }
};

TEST_F(LifecycleTest, CreateAndDestroyInsideUpdate) {
    // The victim is made before the spawner, so its Update runs before the one that destroys it.
    // It still gets LateUpdate that frame, as destruction waits for the frame's end.
    auto* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("v");
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    spawner->victim = victim;
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"v.Awake", "v.OnEnable", "v.Start", "v.FixedUpdate",
                                                "v.Update", "s.Awake", "s.OnEnable", "v.LateUpdate",
                                                "v.OnDisable", "v.OnDestroy"}));
    gCalls.clear();
    Frames(1);
    // The new object was awake during the previous frame but got neither Update nor LateUpdate in
    // it.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

class DestroysSelfInAwake : public Component {
public:
    // The object dies while AddComponent is still running, so the caller must not use the
    // component afterwards.
    void Awake() override { DestroyImmediate(&gameObject()); }
};

TEST_F(LifecycleTest, DestroyImmediateInsideAwakeIsSafe) {
    Handle<GameObject> h(GameObject::Create("a"));
    h->AddComponent<DestroysSelfInAwake>();
    EXPECT_FALSE(IsAlive(h));
    // Nothing to compare here: the frames have to run without touching the destroyed component.
    Frames(2);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};
class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedAndOthersRun) {
    // Made first, so its exception comes before the counter's turn and would cost it the update if
    // it escaped the loop.
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("good")->AddComponent<Counter>();
    Frames(3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_TRUE(log->Contains("Update of bad threw: boom", LogLevel::Error));
}

class OnlyFixed : public Component {
public:
    void FixedUpdate() override { gCalls.push_back("fixed"); }
};
class OnlyLate : public Component {
public:
    void LateUpdate() override { gCalls.push_back("late"); }
};
class InheritsUpdate : public Counter {};

TEST_F(LifecycleTest, EachComponentGetsTheHooksItHasEveryFrame) {
    auto* go = GameObject::Create("a");
    // Added in the reverse of phase order: fixed still precedes late, because each phase runs over
    // all components before the next. Within a phase the order of adding holds, so late comes
    // before r.LateUpdate.
    go->AddComponent<OnlyLate>();
    go->AddComponent<OnlyFixed>();
    auto* inherits = go->AddComponent<InheritsUpdate>();
    go->AddComponent<Recorder>();
    Frames(3);
    const std::vector<std::string> frame = {"fixed", "r.FixedUpdate", "r.Update", "late", "r.LateUpdate"};
    std::vector<std::string> expected = {"r.Awake", "r.OnEnable", "r.Start"};
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(gCalls, expected);
    EXPECT_EQ(inherits->updates, 3) << "an Update from a base class counts as the class's own";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
    auto* c = GameObject::Create("a")->AddComponent<Recorder>();
    // AddComponent has already run OnEnable, so disabling brings an OnDisable; Start has not run
    // yet and stays owed.
    c->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    gCalls.clear();
    c->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                                "r.LateUpdate"}));
}

TEST_F(LifecycleTest, FindAndComponentLookupsRespectInactive) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* rec = child->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rec);
    // The search begins with the object itself, so it finds the child's own Transform, not the
    // root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), &child->transform());
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rec);
    // Looking up by name under a transform ignores the active state; the child is inactive here.
    EXPECT_EQ(root->transform().Find("child"), &child->transform());
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), rec);
    child->SetActive(true);
    auto* other = GameObject::Create("other")->AddComponent<Recorder>();
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{rec, other}));
    // No frame runs after this, so the search must leave out objects that are only marked for
    // destruction.
    Object::Destroy(&other->gameObject());
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{rec}));  // leaving objects are not found
}

}  // namespace
