/*
 * Covers the scene manager's ways of loading and unloading, and which objects outlive them. The
 * fixture registers two scenes whose builders each create one object with a Marker, so a scene can
 * be followed by its root and by the rise of gStarts. Asynchronous operations are advanced with
 * Frames, and allowSceneActivation or a scripted preload holds them part-way. A few tests check
 * application events and the list of addresses that may be opened.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Task.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

int gStarts = 0;
struct Marker : Component {
    void Start() override { ++gStarts; }
};

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gStarts = 0;
        SceneManager::Register("Game", [](Scene&) { GameObject::Create("board")->AddComponent<Marker>(); });
        SceneManager::Register("Panel", [](Scene&) { GameObject::Create("panel")->AddComponent<Marker>(); });
    }
};

TEST_F(SceneTest, AdditiveLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("Game");
    auto op = SceneManager::LoadSceneAsync("Panel", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    Frames(5);
    // However many frames pass, a held load stays here, and the scene can't be found by name until
    // it is released.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Panel"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    Scene* panel = SceneManager::GetSceneByName("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");  // additive keeps the active scene
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Frames(1);
    // The count of 2 is one Start for the board and one for the panel.
    EXPECT_EQ(gStarts, 2);
}

TEST_F(SceneTest, UnloadDestroysOnlyThatScenesObjects) {
    SceneManager::LoadScene("Game");
    SceneManager::LoadScene("Panel", LoadSceneMode::Additive);
    Handle<GameObject> panelRoot(SceneManager::GetSceneByName("Panel")->GetRootGameObjects()[0]);
    auto op = SceneManager::UnloadSceneAsync("Panel");
    ASSERT_TRUE(op);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(IsAlive(panelRoot));
    EXPECT_EQ(SceneManager::GetSceneByName("Panel"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Panel"), nullptr);  // nothing left to unload
}

TEST_F(SceneTest, UnloadOfASceneStillLoadingCancelsIt) {
    SceneManager::LoadScene("Game");
    auto load = SceneManager::LoadSceneAsync("Panel", LoadSceneMode::Additive);
    load->allowSceneActivation = false;
    auto unload = SceneManager::UnloadSceneAsync("Panel");
    ASSERT_TRUE(unload);
    // Released on purpose: without the cancellation the held load would now go through within the
    // three frames.
    load->allowSceneActivation = true;
    Frames(3);
    // Done means the operation is over, not that the scene exists; a cancelled load ends too.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Panel"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    SceneManager::LoadScene("Game");
    auto* keeper = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    Handle<GameObject> k(keeper);
    Handle<GameObject> board(SceneManager::GetActiveScene()->GetRootGameObjects()[0]);
    SceneManager::LoadScene("Panel");
    // The synchronous load destroys the old scene's objects before it returns, with no frame in
    // between.
    EXPECT_FALSE(IsAlive(board));
    EXPECT_TRUE(IsAlive(k));
    // The persistent scene holding the keeper is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// What a single-mode load leaves behind is unloaded, but for roots marked not to be unloaded with unused
// assets: they move to the persistent scene. A marked child goes with its unmarked root.
TEST_F(SceneTest, RootsMarkedNotToBeUnloadedOutliveASingleLoad) {
    struct Case {
        const char* what;
        HideFlags flags;
        bool asChild;
        bool survives;
    };
    // The rows separate the flag that keeps a root from ones that resemble it: the two DontSaveIn
    // flags together do not, while DontSave does.
    const std::vector<Case> cases = {
        {"unmarked", HideFlags::None, false, false},
        {"hidden and not editable", HideFlags::HideInHierarchy | HideFlags::NotEditable, false, false},
        {"not saved in the editor nor the build", HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild,
         false, false},
        {"not unloaded with unused assets", HideFlags::DontUnloadUnusedAsset, false, true},
        {"not saved", HideFlags::DontSave, false, true},
        {"hidden and not saved", HideFlags::HideAndDontSave, false, true},
        {"marked child of an unmarked root", HideFlags::HideAndDontSave, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the Panel left by the previous row, so each row starts from a fresh Game.
        SceneManager::LoadScene("Game");
        auto* root = GameObject::Create("root");
        GameObject* marked = c.asChild ? GameObject::Create("child", &root->transform()) : root;
        marked->SetHideFlags(c.flags);
        Handle<GameObject> kept(marked);
        ASSERT_TRUE(SceneManager::LoadSceneAsync("Panel"));
        Frames(1);
        ASSERT_NE(SceneManager::GetSceneByName("Panel"), nullptr);
        EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
        ASSERT_EQ(IsAlive(kept), c.survives);
        if (c.survives) {
            EXPECT_EQ(kept->scene(), SceneManager::persistentScene());
            // The persistent scene outlasts the loads, so survivors would otherwise pile up
            // through the later rows.
            Object::DestroyImmediate(kept.Get());
        }
    }
}

// An explicit unload is not a sweep of what is unused: the scene's marked roots go with it.
TEST_F(SceneTest, UnloadingASceneTakesItsMarkedRootsToo) {
    SceneManager::LoadScene("Game");
    SceneManager::LoadScene("Panel", LoadSceneMode::Additive);
    Handle<GameObject> panelRoot(SceneManager::GetSceneByName("Panel")->GetRootGameObjects()[0]);
    panelRoot->SetHideFlags(HideFlags::HideAndDontSave);
    ASSERT_TRUE(SceneManager::UnloadSceneAsync("Panel"));
    Frames(1);
    EXPECT_FALSE(IsAlive(panelRoot));
}

TEST_F(SceneTest, AwaitingALoadFromATask) {
    bool loaded = false;
    auto run = [&]() -> Task<void> {
        co_await SceneManager::LoadSceneAsync("Panel", LoadSceneMode::Additive);
        // Read straight after the await, so the scene has to exist before the task is resumed.
        loaded = SceneManager::GetSceneByName("Panel") != nullptr;
    };
    run();
    Frames(4);
    EXPECT_TRUE(loaded);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    EXPECT_TRUE(log->Contains("'Nope' is not registered", LogLevel::Error));
}

struct PauseProbe : Component {
    std::vector<int> events;
    // 1 stands for pause, 0 for resume and 9 for quit, so one list shows the order too.
    void OnApplicationPause(bool p) override { events.push_back(p ? 1 : 0); }
    void OnApplicationQuit() override { events.push_back(9); }
};

TEST_F(SceneTest, PauseAndQuitReachEnabledComponents) {
    SceneManager::LoadScene("Game");
    auto* probe = GameObject::Create("p")->AddComponent<PauseProbe>();
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    Application::Quit();
    Frames(1);
    EXPECT_EQ(probe->events, (std::vector<int>{1, 0, 9}));
}

TEST_F(SceneTest, OpenUrlOnlyForConfiguredWebAddresses) {
    Application::SetAllowedUrls({"https://example.org/privacy"});
    EXPECT_TRUE(Application::OpenURL("https://example.org/privacy"));
    // Same host but another path: the whole address has to match, not just its site.
    EXPECT_FALSE(Application::OpenURL("https://example.org/other"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // The list is set through a static call, so it is emptied here and not left for later tests.
    Application::SetAllowedUrls({});
}

// A preload whose progress the test sets; it records what the scene manager asked of it.
struct ScriptedPreload : ScenePreload {
    void Begin() override { ++begun; }
    float Advance() override {
        ++advanced;
        return progress;
    }
    void Complete() override {
        ++completed;
        progress = 1;
    }
    float progress = 0;
    int begun = 0, advanced = 0, completed = 0;
};

class ScenePreloadTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        preload = std::make_shared<ScriptedPreload>();
        // The manager and the test share one object, so a progress set by the test is what the
        // loader reads. Only Panel gets a preload; Game loads without one.
        SceneManager::SetPreload("Panel", preload);
    }
    std::shared_ptr<ScriptedPreload> preload;
};

TEST_F(ScenePreloadTest, AnAsynchronousLoadFollowsThePreloadAndWaitsForIt) {
    SceneManager::LoadScene("Game");
    auto op = SceneManager::LoadSceneAsync("Panel", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    EXPECT_EQ(preload->begun, 1) << "the work starts with the request";
    preload->progress = 0.5f;
    Frames(3);
    // Preload progress fills the first 90 percent: 0.5 times 0.9 is 0.45.
    EXPECT_FLOAT_EQ(op->progress(), 0.45f);
    EXPECT_EQ(SceneManager::GetSceneByName("Panel"), nullptr)
        << "activation is allowed, the preload is not done";
    preload->progress = 1;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(SceneManager::GetSceneByName("Panel"), nullptr);
    EXPECT_EQ(preload->completed, 1) << "building finishes the preload, which has nothing left to do";
}

TEST_F(ScenePreloadTest, AHeldLoadReachesNinetyPercentOnlyWithThePreload) {
    auto op = SceneManager::LoadSceneAsync("Panel", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    // Comparisons with NaN are false, so a plain range check could let it through into the
    // reported progress.
    preload->progress = std::numeric_limits<float>::quiet_NaN();
    Frames(2);
    EXPECT_FLOAT_EQ(op->progress(), 0.0f) << "a progress that is not a number counts as none";
    preload->progress = 0.99f;
    Frames(1);
    // 0.99 times 0.9 is 0.891, so a nearly finished preload must not round up to the held value.
    EXPECT_LT(op->progress(), 0.9f);
    preload->progress = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
}

TEST_F(ScenePreloadTest, ASynchronousLoadFinishesThePreloadBeforeBuilding) {
    SceneManager::LoadScene("Panel");
    EXPECT_EQ(preload->begun, 1);
    EXPECT_EQ(preload->completed, 1);
    // A synchronous load has no frames to spread the work over, so it calls Complete and never
    // polls Advance.
    EXPECT_EQ(preload->advanced, 0);
    EXPECT_NE(SceneManager::GetSceneByName("Panel"), nullptr);
}

TEST_F(ScenePreloadTest, ShutdownLetsGoOfThePreload) {
    // A weak pointer watches the preload without keeping it alive. With the test's own reference
    // reset, only the engine's side can hold it.
    std::weak_ptr<ScriptedPreload> held = preload;
    // The load is still pending at shutdown, so whatever it holds must be let go as well as the
    // registration.
    SceneManager::LoadSceneAsync("Panel");
    preload.reset();
    Engine::Shutdown();
    EXPECT_TRUE(held.expired());
    EngineOptions o;
    o.headless = true;
    Engine::Init(o);
}

}  // namespace
