// A played session as analytics and remote configuration see it: the desktop service's file holds one JSON
// object per event, each round's finish goes out when it ends, with the round's own figures, also when the
// window is closed at game over, and a remote file that shortens the offer's period brings the offer forward.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/Application.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/const/SceneConst.h"
#include "game/eventmaster/EventManager.h"
#include "game/scenes/ToolPanelScenes.h"
#include "gameplay_fixture.h"

namespace {

using gameplay_test::GamePlayTest;

// The round events of the file, in order; every line must be one JSON object.
std::vector<nlohmann::json> RoundEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(event.is_object()) << "not one JSON object: " << line;
        if (event.is_object() && event.value("event", "").rfind("round_", 0) == 0) events.push_back(event);
    }
    return events;
}

TEST_F(GamePlayTest, TwoRoundsLeaveTheFirstRoundsFinishInTheAnalyticsFile) {
    const std::filesystem::path file = dataDir / "analytics.jsonl";
    const int firstRound = vars.round->Value();
    // A merge for some points, then the round's end.
    DropAt(0.0f);
    Seconds(1.0f);
    spawner->SpawnItem({0.05f, 0.0f, 0}, 0, {}, true);
    Seconds(3.0f);
    const int scored = data->Score();
    ASSERT_GT(scored, 0);
    FinishRound();
    ASSERT_EQ(RoundEvents(file).size(), 2u) << "the finish goes out when the round ends";

    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    Seconds(1.0f);
    FinishRound();
    Seconds(0.5f);

    const std::vector<nlohmann::json> events = RoundEvents(file);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "round_start");
    EXPECT_EQ(events[0]["params"]["round"], firstRound);
    EXPECT_EQ(events[1]["event"], "round_finish");
    const nlohmann::json& finish = events[1]["params"];
    EXPECT_EQ(finish["round"], firstRound);
    EXPECT_EQ(finish["score"], scored);
    EXPECT_GE(finish["duration"].get<int>(), 4);
    EXPECT_EQ(finish["power"], "");
    EXPECT_GE(finish["max_item"].get<int>(), 1);
    EXPECT_EQ(events[2]["event"], "round_start");
    EXPECT_EQ(events[2]["params"]["round"], firstRound + 1);
    EXPECT_EQ(events[3]["event"], "round_finish");
    EXPECT_EQ(events[3]["params"]["round"], firstRound + 1);
    EXPECT_EQ(events[3]["params"]["score"], 0) << "the replay started the second round from nothing";
}

// The window closed on the game-over panel: the round's finish went out when it ended, and the next session's
// round is a new one, with the next number, whose finish goes out when it ends.
TEST_F(GamePlayTest, ARoundClosedAtGameOverIsFinishedAndTheNextSessionPlaysTheNextRound) {
    const std::filesystem::path file = dataDir / "analytics.jsonl";
    const int firstRound = vars.round->Value();
    data->UpdateScore(120);
    FinishRound();
    engine::Application::Quit();  // closed while game over shows
    Frames(1);
    RestartApplication();
    data->UpdateScore(30);
    FinishRound();
    engine::Application::Quit();
    Frames(1);

    const std::vector<nlohmann::json> events = RoundEvents(file);
    ASSERT_EQ(events.size(), 4u);
    const std::vector<std::pair<const char*, int>> expected = {{"round_start", firstRound},
                                                               {"round_finish", firstRound},
                                                               {"round_start", firstRound + 1},
                                                               {"round_finish", firstRound + 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]["event"], expected[i].first) << i;
        EXPECT_EQ(events[i]["params"]["round"], expected[i].second) << i;
    }
    EXPECT_EQ(events[1]["params"]["score"], 120);
    EXPECT_EQ(events[3]["params"]["score"], 30);
}

}  // namespace

namespace {

// The game started over a copy of the assets whose remote file sets the offer's period.
class RemoteOfferTest : public GamePlayTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousAssets = engine::Application::assetsPath();
        const std::filesystem::path assets = dataDir / "assets";
        std::filesystem::copy(previousAssets, assets, std::filesystem::copy_options::recursive);
        std::ofstream(assets / "remote_config.json")
            << R"({"tool_offer_countdown": 6, "inter_block_duration": 30})";
        engine::Application::SetAssetsPath(assets.string());
        Game::RegisterToolPanelScenes();
        StartGame();
    }
    void TearDown() override {
        GamePlayTest::TearDown();
        engine::Application::SetAssetsPath(previousAssets);
    }
    std::string previousAssets;
};

TEST_F(RemoteOfferTest, ARemoteFileThatSetsTheOffersPeriodBringsTheOfferForward) {
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(vars.toolOfferCountdown->Value(), 6.0f);
    EXPECT_FALSE(FyxCommon::SceneManagerWrapper::IsSceneLoaded(Game::SceneConst::InterToolPanel));
    Seconds(2.0f);
    EXPECT_TRUE(FyxCommon::SceneManagerWrapper::IsSceneLoaded(Game::SceneConst::InterToolPanel));
}

}  // namespace
