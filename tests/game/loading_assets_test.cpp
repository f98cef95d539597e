// The loading scene and the game scene's asset job: the loading scene's own pictures are all there at its
// first frame, "Init" holds "GamePlay" until the game's pictures and sounds are made and registered,
// whichever comes first of its gates and the job, a stopped job registers nothing, and quitting while it
// loads joins the workers.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "core/Application.h"
#include "core/Find.h"
#include "core/Resources.h"
#include "game/anims/AnimLoadingScene.h"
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
#include "ui/Image.h"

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
                    step = [this, step](const std::stop_token& stop) {
                        ++started;
                        step(stop);
                        ++finished;
                    };
                plan.steps.push_back([release = release](const std::stop_token&) { release.wait(); });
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

// Its pictures are drawn on worker threads, each into a slot of its own.
TEST_F(LoadingAssetsTest, TheLoadingScreensPicturesAreAllThereAtItsFirstFrame) {
    Frames(1);
    const auto* anim = engine::FindObjectOfType<Game::AnimLoadingScene>();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->piboSp1.size(), 8u);
    ASSERT_EQ(anim->piboSp2.size(), 6u);
    for (const auto* frames : {&anim->piboSp1, &anim->piboSp2})
        for (const auto& sprite : *frames) ASSERT_NE(sprite, nullptr);
    auto pixels = [](const std::shared_ptr<engine::Sprite>& s) {
        return static_cast<engine::Texture2D&>(s->texture()).GetPixels32();
    };
    EXPECT_NE(pixels(anim->piboSp1[0]), pixels(anim->piboSp1[2])) << "the squash differs from the rest";
    EXPECT_NE(pixels(anim->piboSp2[0]), pixels(anim->piboSp2[1])) << "another dot is lit";
    int images = 0;
    for (const auto* image : engine::FindObjectsOfType<engine::Image>(true)) {  // unlit lamps are inactive
        ++images;
        EXPECT_NE(image->sprite(), nullptr) << image->name() << " shows nothing";
    }
    EXPECT_EQ(images, 11) << "the background, two bars with their fills, four lamps, the mascot and the dots";
}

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

TEST_F(LoadingAssetsTest, AJobStoppedMidWayRegistersNothingAndTheGameDrawsWholePicturesOfItsOwn) {
    Frames(1);  // the job begins
    job->Stop();
    FinishJob();
    Frames(1);
    EXPECT_FALSE(Game::ItemArt::Find() || Game::MascotArt::Find() ||
                 engine::Resources::Load<Game::HudArt>(Game::HudArt::Path) ||
                 engine::Resources::Load<Game::AudioSO>(Game::SoundCatalogue::Path))
        << "a stopped job hands over nothing, not even what it had finished";
    for (int frames = 0; !InGame() && frames < 600; ++frames) Frames(1);
    ASSERT_TRUE(InGame()) << "a stopped job does not hold the game scene";
    ASSERT_TRUE(AssetsRegistered());
    const auto* hud = engine::Resources::Load<Game::HudArt>(Game::HudArt::Path);
    for (const auto& sprite : hud->textEmo) EXPECT_NE(sprite, nullptr);
    for (const auto* sprite :
         {&hud->menuButton, &hud->menuPanel, &hud->settings, &hud->records, &hud->mergeTut, &hud->toolButton,
          &hud->selectedRing, &hud->badge, &hud->backdrop})
        EXPECT_NE(*sprite, nullptr);
    const auto* mascot = Game::MascotArt::Find();
    EXPECT_EQ(mascot->figure2.size(), static_cast<size_t>(Game::MascotArt::kFigure2Frames));
    EXPECT_EQ(mascot->faces.size(), static_cast<size_t>(Game::MascotArt::kFaceCount));
    for (const auto& sprite : Game::ItemArt::Find()->items) EXPECT_NE(sprite, nullptr);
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
