// The loading scene and the game scene's asset job: "Init" holds "GamePlay" until the pictures and sounds
// are made and registered, whichever comes first of its gates and the job, and quitting while it loads
// joins the workers.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "core/Application.h"
#include "core/Find.h"
#include "core/Resources.h"
#include "game/audios/SoundCatalogue.h"
#include "game/const/SceneConst.h"
#include "game/controllers/GameManager.h"
#include "game/loading/GameLoader.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/HudArt.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/MascotArt.h"
#include "game/so/AudioSO.h"
#include "kelbo/ui/Progress.h"
#include "support/Fixture.h"
#include "support/GamePlayDriver.h"

namespace {

using Game::AssetJob;
using Game::GameAssets;
using Game::GameLoader;

// The real plan with one more step that waits for the test's word, so the test decides when it ends.
class LoadingAssetsTest : public testing_support::EngineTest, protected testing_support::GamePlayDriver {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartThroughLoadingScene();
        // In place of the scene's own job, before the loading scene's first frame asks for the load.
        job = std::make_shared<AssetJob>(
            [this] {
                AssetJob::Plan plan = GameAssets::Plan();
                for (auto& step : plan.steps)
                    step = [this, step] {
                        ++started;
                        step();
                        ++finished;
                    };
                plan.steps.push_back([release = release] { release.wait(); });
                return plan;
            },
            AssetJob::Polling::NeverWait);
        engine::SceneManager::SetPreload(Game::SceneConst::GamePlayScene, job);
    }
    void TearDown() override {
        if (!released) Release();
        EngineTest::TearDown();
    }

    void Release() {
        released = true;
        releaser.set_value();
    }
    // Lets the job end and waits for its workers; the upload is the next frame's.
    void FinishJob() {
        if (!released) Release();
        job->Wait();
    }

    GameLoader* Loader() const { return engine::FindObjectOfType<GameLoader>(); }
    bool GatesOpen() const {
        const GameLoader* loader = Loader();
        return loader && loader->localDataReady && loader->doneTryInitAd && loader->doneTryAppOpen;
    }
    bool InGame() const { return engine::FindObjectOfType<Game::GameManager>() != nullptr; }
    float SceneBar() const {
        const auto* bar = engine::FindObjectOfType<GameLoader>()->sceneLoading->progress.Get();
        return bar ? bar->Value() : -1;
    }
    static bool AssetsRegistered() {
        return Game::ItemArt::Find() && Game::MascotArt::Find() &&
               engine::Resources::Load<Game::HudArt>(Game::HudArt::Path) &&
               engine::Resources::Load<Game::AudioSO>(Game::SoundCatalogue::Path);
    }

    std::shared_ptr<AssetJob> job;
    std::promise<void> releaser;
    std::shared_future<void> release = releaser.get_future().share();
    bool released = false;
    std::atomic<int> started = 0, finished = 0;
};

TEST_F(LoadingAssetsTest, TheGatesOpenFirstAndTheGameWaitsForTheAssets) {
    for (int frames = 0; !GatesOpen() && frames < 600; ++frames) Frames(1);
    ASSERT_TRUE(GatesOpen()) << "a first session opens its three other gates within a few frames";
    Frames(30);
    EXPECT_FALSE(InGame());
    EXPECT_FALSE(Loader()->isSceneReady);
    EXPECT_LT(SceneBar(), 0.9f) << "the bar counts the asset work";
    EXPECT_FALSE(AssetsRegistered());

    FinishJob();
    EXPECT_FALSE(AssetsRegistered()) << "the workers register nothing";
    Frames(1);
    EXPECT_TRUE(AssetsRegistered());
    EXPECT_FLOAT_EQ(SceneBar(), 0.9f);
    Frames(1);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(engine::SceneManager::GetSceneByName(Game::SceneConst::InitScene), nullptr);
}

TEST_F(LoadingAssetsTest, TheAssetsComeFirstAndTheGameWaitsForTheGates) {
    Frames(1);  // the load, and the job, begin with the loading scene's first frame
    FinishJob();
    Frames(1);
    EXPECT_TRUE(AssetsRegistered());
    EXPECT_FLOAT_EQ(SceneBar(), 0.9f);
    bool gatesOpened = false;
    for (int frames = 0; !InGame() && frames < 600; ++frames) {
        gatesOpened = gatesOpened || GatesOpen();
        Frames(1);
    }
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(gatesOpened) << "the game came before the loading scene's gates had opened";
}

TEST_F(LoadingAssetsTest, QuittingWhileTheAssetsAreMadeJoinsTheWorkers) {
    Frames(2);
    ASSERT_FALSE(job->uploaded());
    engine::Application::Quit();
    Frames(1);
    Release();
    job.reset();  // the scene manager holds the only one left
    engine::Engine::Shutdown();
    EXPECT_EQ(finished, started) << "every step begun had ended when the engine stopped";
    engine::EngineOptions o;
    o.headless = true;
    engine::Engine::Init(o);
}

}  // namespace
