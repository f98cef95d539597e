// The executable's start: the loading scene comes first and gives way to the game scene, which finds the
// board saved by the last session.
#include <gtest/gtest.h>

#include "core/Application.h"
#include "core/Find.h"
#include "gameplay_fixture.h"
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

}  // namespace
}  // namespace gameplay_test
