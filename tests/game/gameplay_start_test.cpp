// The executable's start: the loading scene comes first and gives way to the game scene, which finds the
// board saved by the last session; from the second session on, an app-open ad is shown on the way.
#include <gtest/gtest.h>

#include "admob/Control.h"
#include "core/Application.h"
#include "core/Find.h"
#include "game/scenes/AdManagerTree.h"
#include "gameplay_fixture.h"
#include "kelbo/ads/KelboAdManager.h"
#include "kelbo/saveload/SaveLoadManager.h"

namespace gameplay_test {
namespace {

TEST_F(GamePlayTest, TheLoadingSceneGivesWayToTheGameWithTheSavedBoard) {
    DropAt(-2.0f);
    Seconds(0.5f);
    DropAt(2.0f);
    Seconds(3);
    const size_t saved = Board().size();
    ASSERT_EQ(saved, 2u);

    engine::Application::NotifyPause(true);  // the player leaves: the board is saved
    engine::Engine::Shutdown();
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 7;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);
    StartThroughLoadingScene();
    Frames(1);
    EXPECT_EQ(engine::FindObjectOfType<Game::GameManager>(), nullptr);
    ASSERT_NE(engine::SceneManager::GetSceneByName(Game::SceneConst::InitScene), nullptr);

    int frames = 1;
    while (!engine::FindObjectOfType<Game::GameManager>() && frames < 60 * 20) {
        Frames(1);
        ++frames;
    }
    gm = engine::FindObjectOfType<Game::GameManager>();
    ASSERT_NE(gm, nullptr);
    EXPECT_LT(frames, 60 * 6) << "the second session waits at most its five seconds for an app-open ad";
    EXPECT_EQ(engine::SceneManager::GetSceneByName(Game::SceneConst::InitScene), nullptr);
    EXPECT_TRUE(Kelbo::SaveLoadManager::HasInstance());
    spawner = gm->spawnItemController.Get();
    Seconds(0.5f);
    EXPECT_EQ(Board().size(), saved);
    EXPECT_EQ(Game::GameVariables::Get().sessionCount->Value(), 1)
        << "the first session of this data folder that went through the loading scene";
}

// The app-open ad was loaded before the loading scene began to wait for one, so no load report comes while
// it waits: the ad is shown at once, and the game comes when it closes.
TEST_F(GamePlayTest, AnAppOpenAdLoadedBeforeTheWaitIsShownAtOnce) {
    using sdk::admob::Control;
    using sdk::admob::Format;
    vars.sessionCount->Value(1);  // a session went by: the next one waits for an app-open ad
    engine::Application::Quit();
    Frames(1);
    engine::Engine::Shutdown();
    engine::EngineOptions o;
    o.headless = true;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);

    Game::EnsureAdManager();  // the ads start, and the app-open ad loads, ahead of the loading scene
    Control::QueueShow(Format::AppOpen, {});  // it stays on screen until it is closed
    Kelbo::TAdAppOpen* appOpen = Kelbo::KelboAdManager::Instance()->appOpen.Get();
    ASSERT_NE(appOpen, nullptr);
    for (int frame = 0; frame < 60 * 3 && !appOpen->IsReady(); ++frame) Frames(1);
    ASSERT_TRUE(appOpen->IsReady());
    const auto appOpenShows = [] {
        int shows = 0;
        for (const sdk::admob::Call& call : Control::calls("Show")) shows += call.format == Format::AppOpen;
        return shows;
    };

    StartThroughLoadingScene();
    Frames(2);  // the saved data loads in the first frame, and the wait begins
    EXPECT_EQ(Game::GameVariables::Get().sessionCount->Value(), 2);
    EXPECT_EQ(appOpenShows(), 1) << "shown when the wait began, without waiting for a load";
    Seconds(6);  // past the wait's five seconds: the ad on screen holds the game back
    EXPECT_EQ(engine::FindObjectOfType<Game::GameManager>(), nullptr);
    ASSERT_TRUE(Control::Send(Format::AppOpen, {sdk::admob::AdEvent::Closed()}));
    for (int frame = 0; frame < 60 && !engine::FindObjectOfType<Game::GameManager>(); ++frame) Frames(1);
    EXPECT_NE(engine::FindObjectOfType<Game::GameManager>(), nullptr);
    EXPECT_EQ(appOpenShows(), 1);
}

}  // namespace
}  // namespace gameplay_test
