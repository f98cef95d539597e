// The in-round score and board controller over the saved record.
#include <gtest/gtest.h>

#include <limits>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/datas/DataController.h"
#include "game/datas/GameDataManager.h"
#include "support/Fixture.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using Game::DataController;
using Game::GameDataManager;

// Gives each test a scene with a score text and access to the live saved record, so a score can be
// checked in the three places that must agree: controller, screen and record.
class DataControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        text = engine::GameObject::Create<engine::RectTransform>("Score")->AddComponent<engine::Text>();
    }
    // A controller whose object is inactive: its creation step has not run yet.
    DataController* NotYetCreated() {
        engine::GameObject* go = engine::GameObject::Create("Data");
        // Deactivated before the component is added; on an active object the creation step could
        // run before scoreText is wired.
        go->SetActive(false);
        auto* controller = go->AddComponent<DataController>();
        controller->scoreText = text;
        return controller;
    }
    // Returns a reference into the live record, so a value written through it before
    // LoadScoreData() stands in for one saved by an earlier run.
    Game::ScoreData& Saved() { return GameDataManager::Instance()->LocalData().score; }
    engine::Text* text = nullptr;
};

// The first merge has to load and set up the controller by itself: 12 + 30 gives 42 everywhere.
// Activating the object afterwards must not load or clear again, so 8 more makes 50.
TEST_F(DataControllerTest, AMergeBeforeCreationSetsItselfUp) {
    DataController* controller = NotYetCreated();
    controller->UpdateScore(12);
    controller->UpdateScore(30);
    EXPECT_EQ(controller->Score(), 42);
    EXPECT_EQ(text->text(), "42");
    EXPECT_EQ(Saved().tempCurrentScore, 42);
    controller->gameObject().SetActive(true);  // its creation step now changes nothing
    controller->UpdateScore(8);
    EXPECT_EQ(Saved().tempCurrentScore, 50);
}

TEST_F(DataControllerTest, TheRunningScoreStopsAtTheIntLimit) {
    // Five below the limit, so adding 66 would overflow a signed int; the sum has to be held at
    // 2147483647 instead of wrapping to a negative score.
    Saved().tempCurrentScore = std::numeric_limits<int>::max() - 5;
    DataController* controller = NotYetCreated();
    controller->LoadScoreData();
    controller->UpdateScore(66);
    EXPECT_EQ(controller->Score(), std::numeric_limits<int>::max());
    EXPECT_EQ(Saved().tempCurrentScore, std::numeric_limits<int>::max());
    EXPECT_EQ(text->text(), "2147483647");
}

TEST_F(DataControllerTest, ResumesTheSavedRunningScore) {
    Saved().tempCurrentScore = 315;
    DataController* controller = NotYetCreated();
    // Loading alone must bring the saved score to both the controller and the text, without
    // waiting for a merge.
    controller->LoadScoreData();
    EXPECT_EQ(controller->Score(), 315);
    EXPECT_EQ(text->text(), "315");
}

TEST_F(DataControllerTest, RoundEndKeepsTheScoreAndReplayClearsIt) {
    DataController* controller = NotYetCreated();
    controller->UpdateScore(64);
    // Two different first arguments give two board entries; the second one is looked up below by
    // its position in the list.
    controller->SetItemData(1, 3, {0, 1, 0}, {0, 0, 10});
    controller->SetItemData(2, 5, {1, 1, 0}, {0, 0, -20});
    ASSERT_EQ(controller->LoadItemData().size(), 2u);
    EXPECT_EQ(controller->LoadItemData()[1].ItemId, 5);

    controller->SaveScoreData();
    ASSERT_EQ(Saved().scores.size(), 1u);
    EXPECT_EQ(Saved().scores[0].HighScore, 64);
    EXPECT_TRUE(controller->LoadItemData().empty());
    EXPECT_EQ(Saved().tempCurrentScore, 0) << "recorded once: the saved running score starts again from 0";
    EXPECT_EQ(controller->Score(), 64) << "while the final score stays on the screen until replay";
    EXPECT_EQ(text->text(), "64");

    // Puts an entry back on the board after the round's end, so that the replay has something to
    // clear.
    controller->SetItemData(1, 0, {}, {});
    controller->RePlayData();
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(controller->Score(), 0);
    EXPECT_EQ(Saved().tempCurrentScore, 0);
    EXPECT_TRUE(controller->LoadItemData().empty());
    // The replay clears the running state but records nothing, so the finished round is still
    // listed once.
    EXPECT_EQ(Saved().scores.size(), 1u);
}

}  // namespace
