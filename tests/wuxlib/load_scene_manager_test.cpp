// Scene changes through the transition manager: both load types with their notifications in order, the
// half-way event, one transition copy per class, templates without a transition, and the flash overlay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "render/Camera.h"
#include "support/Fixture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "wuxlib/actionlib/TweenManager.h"
#include "wuxlib/flashscene/FlashScene.h"
#include "wuxlib/loadscene/LoadSceneManager.h"
#include "wuxlib/loadscene/LoadSceneSettings.h"

namespace {

using WUXLib::FlashScene;
using WUXLib::LoadSceneManager;
using WUXLib::LoadType;

// Transitions are built by the prefabs and cannot be handed the fixture's vector, so they reach it
// through this pointer. It is null outside a test, which makes Note do nothing.
std::vector<std::string>* gLog = nullptr;
void Note(const std::string& line) {
    if (gLog) gLog->push_back(line);
}

// A transition that covers the screen with the flash overlay: the load starts once the flash has covered
// it, and the transition ends when the flash has cleared.
class FadeTransition : public WUXLib::AnimLoadSceneBase {
public:
    // onComplete is passed on as the flash's half-way callback, so the load starts after 0.25
    // seconds, when the screen is covered. flashDone is reset because the same copy serves later
    // changes too.
    void BeforeLoad(const std::string&, WUXLib::Callback<> onComplete) override {
        Note("BeforeLoad");
        gameObject().SetActive(true);  // a copy waits inactive; showing itself is the transition's business
        flashDone = false;
        FlashScene::Instance()->PlayFlash(0.25f, onComplete, [this] { flashDone = true; });
    }
    void StartLoad(const std::string& sceneName) override { Note("StartLoad " + sceneName); }
    void UpdateLoad(float progress) override { progresses.push_back(progress); }
    // Keeps the callback instead of calling it, since the flash may still be clearing; Update
    // finishes the job.
    void EndLoad(const std::string&, WUXLib::Callback<> onComplete) override {
        Note("EndLoad");
        pendingEnd = onComplete;
    }
    // Ends the transition once both the flash and the load are finished, whichever comes first.
    void Update() override {
        if (flashDone && pendingEnd) {
            // The member is cleared before the call, so the callback runs once even if it leads
            // straight into another scene change.
            auto done = pendingEnd;
            pendingEnd = nullptr;
            gameObject().SetActive(false);
            done();
        }
    }
    // Every progress value received, so a test can count the updates.
    std::vector<float> progresses;

private:
    bool flashDone = false;
    WUXLib::Callback<> pendingEnd;
};
// Another class of transition, at once.
class CutTransition : public WUXLib::AnimLoadSceneBase {
public:
    void StartLoad(const std::string&) override {}
    // Completes inside the call, so the transition adds no frames of its own.
    void EndLoad(const std::string&, WUXLib::Callback<> onComplete) override { onComplete(); }
};

// Like a plain prefab, but its root gets a RectTransform, which the interface components on it
// need. Resources takes ownership, and the returned pointer is for the caller's use.
engine::Prefab* AddUiPrefab(const std::string& path, std::function<void(engine::GameObject&)> build) {
    auto prefab = std::make_unique<engine::Prefab>(path, std::move(build));
    prefab->rootTransform = [] { return std::make_unique<engine::RectTransform>(); };
    return engine::Resources::Add(path, std::move(prefab));
}

// Builds a prefab holding just the transition T and returns its template object, the form
// LoadScene accepts.
template <class T>
engine::GameObject* TransitionTemplate(const std::string& path) {
    auto* prefab = engine::Resources::Add(
        path, std::make_unique<engine::Prefab>(path, [](engine::GameObject& go) { go.AddComponent<T>(); }));
    return prefab->templateObject();
}

// The builder runs each time the scene is loaded, so every load brings its own camera. The tag
// lets Camera::main() find it.
void RegisterSceneWithCamera(const std::string& name) {
    engine::SceneManager::Register(name, [](engine::Scene&) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
    });
}

class LoadSceneTest : public testing_support::EngineTest {
protected:
    // Templates and settings are registered before a test first asks for a manager or flash
    // instance, as those are made from them.
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &events;
        engine::Resources::Add(WUXLib::TweenManager::AssetName, std::make_unique<WUXLib::TweenManager>());
        AddUiPrefab(LoadSceneManager::TemplatePath, [](engine::GameObject& go) {
            go.AddComponent<engine::Canvas>();
            go.AddComponent<LoadSceneManager>();
        });
        AddUiPrefab(FlashScene::TemplatePath, [](engine::GameObject& go) {
            go.AddComponent<engine::Canvas>();
            auto* flash = go.AddComponent<FlashScene>();
            auto* imageGo = engine::GameObject::Create<engine::RectTransform>("Image", &go.transform());
            // The flash needs its image assigned, which the prefab does here on a child object.
            flash->image = imageGo->AddComponent<engine::Image>();
        });
        settings = engine::Resources::Add(WUXLib::LoadSceneSettings::AssetName,
                                          std::make_unique<WUXLib::LoadSceneSettings>());
        settings->orderInLayer = 40;
        fadeTemplate = TransitionTemplate<FadeTransition>("Transitions/Fade");
        settings->loadSceneAnimDefault = fadeTemplate;
        RegisterSceneWithCamera("First");
        RegisterSceneWithCamera("Second");
        // The first scene loads before Listen, so its own notifications do not show up in the
        // events.
        engine::SceneManager::LoadScene("First");
        Listen();
    }
    void TearDown() override {
        // Cut off first, so nothing raised while the engine is taken down is recorded.
        gLog = nullptr;
        EngineTest::TearDown();
    }
    // Writes every notification into one list, so the tests can compare the order across the
    // manager, the flash and the transition.
    void Listen() {
        beforeExit = [this] {
            // The suffix is added while "First" is still loaded, which proves that the exit
            // notification comes before the old scene is gone.
            Note(std::string("BeforeExitScene") +
                 (engine::SceneManager::GetSceneByName("First") ? " (old scene there)" : ""));
        };
        loading = [] { Note("OnLoadingScene"); };
        loadDone = [](const std::string& s) { Note("OnLoadSceneDone " + s); };
        ready = [](const std::string& s) { Note("OnSceneReady " + s); };
        flashComplete = [] { Note("OnLoadComplete"); };
        LoadSceneManager::BeforeExitScene += beforeExit;
        LoadSceneManager::OnLoadingScene += loading;
        LoadSceneManager::OnLoadSceneDone += loadDone;
        LoadSceneManager::OnSceneReady += ready;
        FlashScene::OnLoadComplete += flashComplete;
    }
    WUXLib::Callback<> OnDone() {
        return [] { Note("onDone"); };
    }
    // Frames until the active scene is `name` and `events` holds `last` (at most five seconds).
    void RunUntil(const std::string& last) {
        // 300 frames of 1/60 second are the five seconds. Running out is not reported here; the
        // comparison of events that follows in the test shows it.
        for (int i = 0; i < 300 && (events.empty() || events.back() != last); ++i) Frames(1);
    }

    std::vector<std::string> events;
    WUXLib::LoadSceneSettings* settings = nullptr;
    engine::GameObject* fadeTemplate = nullptr;
    WUXLib::Callback<> beforeExit, loading, flashComplete;
    WUXLib::Callback<const std::string&> loadDone, ready;
};

// The exit is raised inside LoadScene itself and the loaded notification follows within the next
// frames. Neither onDone nor OnSceneReady appears, so a caller of this load type cannot wait for
// them.
TEST_F(LoadSceneTest, DefaultChangeRaisesOnlyTheExitAndTheEnginesLoadedNotification) {
    auto* manager = LoadSceneManager::Instance();
    manager->LoadScene("Second", nullptr, OnDone(), LoadType::Default);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeExitScene (old scene there)"}));
    Frames(10);
    EXPECT_EQ(events,
              (std::vector<std::string>{"BeforeExitScene (old scene there)", "OnLoadSceneDone Second"}));
    EXPECT_EQ(manager->CurrentScene(), "Second");
    EXPECT_EQ(manager->LastScene, "");  // only animated changes record the scene they leave
}

// Follows one change from start to end. 0.54 and 0.72 are both past the half, yet OnLoadingScene
// appears once. OnSceneReady comes last, after the flash has cleared and the transition has called
// back.
TEST_F(LoadSceneTest, AnimatedChangeThroughTheFlashRaisesEveryStageInOrderWithTheHalfWayEventOnce) {
    engine::SceneManager::SetLoadFrames("Second", 5);  // progress 0.18, 0.36, 0.54, 0.72, then loaded
    auto* manager = LoadSceneManager::Instance();
    manager->LoadScene("Second", nullptr, OnDone());
    RunUntil("OnSceneReady Second");
    EXPECT_EQ(events,
              (std::vector<std::string>{"BeforeLoad", "StartLoad Second", "BeforeExitScene (old scene there)",
                                        "OnLoadingScene", "OnLoadSceneDone Second", "onDone", "EndLoad",
                                        "OnLoadComplete", "OnSceneReady Second"}));
    EXPECT_EQ(manager->CurrentScene(), "Second");
    EXPECT_EQ(manager->LastScene, "First");
    // The manager hands out the base type; the cast gives access to the recorded progress.
    auto* fade = dynamic_cast<FadeTransition*>(manager->AnimDefault());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->progresses.size(), 5u);  // the frame it started, then four frames of loading
    EXPECT_EQ(manager->AnimCount(), 0u);     // the default copy is not among the others
}

// No load frames are set, so the scene is loaded before any progress in between is seen, and
// OnLoadingScene is missing from the list. Listeners cannot count on it for short loads.
TEST_F(LoadSceneTest, ALoadDoneInItsFirstFrameRaisesNoHalfWayEvent) {
    LoadSceneManager::Instance()->LoadScene("Second", TransitionTemplate<CutTransition>("Transitions/Cut"),
                                            OnDone());
    RunUntil("OnSceneReady Second");
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeExitScene (old scene there)", "OnLoadSceneDone Second",
                                                "onDone", "OnSceneReady Second"}));
}

// Copies are kept by class, not by template: cutA and cutB are different templates but share one
// copy.
TEST_F(LoadSceneTest, OneCopyPerTransitionClassAndTheDefaultTemplateGivenExplicitlyMakesAnother) {
    auto* manager = LoadSceneManager::Instance();
    engine::GameObject* cutA = TransitionTemplate<CutTransition>("Transitions/CutA");
    engine::GameObject* cutB = TransitionTemplate<CutTransition>("Transitions/CutB");
    manager->LoadScene("Second", cutA);
    RunUntil("OnSceneReady Second");
    manager->LoadScene("First", cutB);
    RunUntil("OnSceneReady First");
    EXPECT_EQ(manager->AnimCount(), 1u);
    // The same template as the default, but given explicitly, so it gets a copy among the others
    // beside the default one. Together with the cut that makes the three children checked below.
    manager->LoadScene("Second", fadeTemplate);
    RunUntil("OnSceneReady Second");
    EXPECT_EQ(manager->AnimCount(), 2u);
    EXPECT_NE(manager->AnimDefault(), nullptr);
    // Copies live under the manager, inactive until an animation shows itself.
    EXPECT_EQ(manager->transform().childCount(), 3);
    manager->RemoveAllAnimObj();
    // Destroyed objects leave the hierarchy with the frame, so the child count is checked after
    // it.
    Frames(1);
    EXPECT_EQ(manager->AnimCount(), 0u);
    EXPECT_EQ(manager->transform().childCount(), 1);  // the default stays
}

struct NoTransitionCase {
    std::string name;
    bool defaultMissing;  // else: a template without a transition
};
class LoadWithoutTransition : public LoadSceneTest, public testing::WithParamInterface<NoTransitionCase> {};

// Either way no transition can be made: there is no template at all, or one whose object has no
// transition on it. The change must still go through and call onDone, after logging the error.
TEST_P(LoadWithoutTransition, IsLoggedAndChangesSceneRaisingTheSameNotifications) {
    engine::GameObject* plain = nullptr;
    if (GetParam().defaultMissing) {
        // Changed before the test first asks for the manager, so the manager never sees the
        // default set in SetUp.
        settings->loadSceneAnimDefault = nullptr;
    } else {
        plain = engine::Resources::Add("Transitions/Plain",
                                       std::make_unique<engine::Prefab>("Plain", [](engine::GameObject&) {}))
                    ->templateObject();
    }
    // Several frames, so the load has a middle; one finished in its first frame would raise no
    // OnLoadingScene.
    engine::SceneManager::SetLoadFrames("Second", 3);
    auto* manager = LoadSceneManager::Instance();
    manager->LoadScene("Second", plain, OnDone());
    EXPECT_TRUE(log->Contains("Cannot spawn anim", engine::LogLevel::Error));
    RunUntil("OnSceneReady Second");
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeExitScene (old scene there)", "OnLoadingScene",
                                                "OnLoadSceneDone Second", "onDone", "OnSceneReady Second"}));
    EXPECT_EQ(manager->AnimCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Templates, LoadWithoutTransition,
                         testing::Values(NoTransitionCase{"TemplateWithoutTransition", false},
                                         NoTransitionCase{"NoDefault", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LoadSceneTest, AnAdditiveSceneOpenedElsewhereRaisesLoadedButNoExit) {
    // Called for its effect alone: the manager has to exist to pass on the engine's loaded
    // notification.
    LoadSceneManager::Instance();
    engine::SceneManager::LoadScene("Second", engine::LoadSceneMode::Additive);
    EXPECT_EQ(events, (std::vector<std::string>{"OnLoadSceneDone Second"}));
}

// The canvas belongs to the manager, which outlives the scenes, while its camera goes with the old
// one. The manager therefore has to assign the new scene's camera after the change.
TEST_F(LoadSceneTest, TheTransitionCanvasDrawsOnTheSettingsOrderForTheNewScenesCamera) {
    auto* canvas = LoadSceneManager::Instance()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 40);
    // A handle turns false when its object is destroyed, where a raw pointer would dangle.
    engine::Handle<engine::Camera> first(engine::Camera::main());
    EXPECT_EQ(canvas->worldCamera(), first.Get());
    LoadSceneManager::Instance()->LoadScene("Second", nullptr, nullptr, LoadType::Default);
    Frames(2);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(canvas->worldCamera(), engine::Camera::main());
    EXPECT_FALSE(first);  // went with the old scene
}

// With a time of 1, alpha rises to 1 during the first second and falls back to 0 during the next,
// after which the image is hidden again.
TEST_F(LoadSceneTest, AFlashCoversAtTimeAndClearsAtTwiceTimeThenHides) {
    FlashScene* flash = FlashScene::Instance();
    engine::Image* image = flash->image.Get();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->gameObject().activeSelf());
    float fadeInAt = -1, completeAt = -1;
    float elapsed = 0;
    flash->PlayFlash(
        1, [&] { fadeInAt = elapsed; }, [&] { completeAt = elapsed; });
    EXPECT_TRUE(image->gameObject().activeSelf());
    float peak = 0;
    // Runs half a second past the end to see the hidden state. elapsed grows after each frame, so
    // the callbacks read a value up to a frame behind, which the tolerances of two and three
    // frames allow for.
    while (elapsed < 2.5f) {
        Frames(1);
        elapsed += 1.0f / 60.0f;
        peak = std::max(peak, image->color().a);
    }
    EXPECT_NEAR(fadeInAt, 1, 2.0f / 60.0f);
    EXPECT_NEAR(completeAt, 2, 3.0f / 60.0f);
    EXPECT_FLOAT_EQ(peak, 1);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FALSE(image->gameObject().activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"OnLoadComplete"}));
}

// Three seconds go by, three times what the flash needs to cover the screen, and its alpha does
// not leave 0: the flash runs on scaled time.
TEST_F(LoadSceneTest, AFlashStandsStillWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0);
    bool covered = false;
    FlashScene::Instance()->PlayFlash(1, [&] { covered = true; });
    Seconds(3);
    EXPECT_FALSE(covered);
    EXPECT_FLOAT_EQ(FlashScene::Instance()->image->color().a, 0);
    // The scale is a global setting, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

}  // namespace
