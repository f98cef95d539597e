// The round survives the application: the board and running score saved at a pause come back after a
// restart; and a long seeded random player neither crashes nor leaks, and its saves read back equal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "audio/AudioMixer.h"
#include "core/Application.h"
#include "game/datas/GameDataManager.h"
#include "game/datas/LocalDataJson.h"
#include "game/eventmaster/EventManager.h"
#include "gameplay_fixture.h"
#include "ui/Text.h"
#include "wuxlib/audio/AudioPlayer.h"
#include "wuxlib/data/BinaryContainer.h"
#include "wuxlib/data/BinaryDataManager.h"

namespace gameplay_test {
namespace {

// A copy of what is compared across a restart; the items themselves do not outlive the engine that
// made them.
struct Placed {
    int id;
    engine::Vector3 position;
};

std::vector<Placed> Snapshot(const std::vector<Game::ItemBase*>& items) {
    std::vector<Placed> out;
    for (auto* item : items) out.push_back({item->Id(), item->transform().position()});
    return out;
}

// Records are compared through their JSON form, so a difference shows up readably, but a field
// that to_json leaves out is not compared.
nlohmann::ordered_json Json(const Game::LocalData& data) {
    nlohmann::ordered_json j;
    Game::to_json(j, data);
    return j;
}

TEST_F(GamePlayTest, APauseSavesTheBoardAndARestartRebuildsItWithTheScore) {
    // The drops are spread out so that they do not merge: four here, one spawned and one dropped
    // late make the six expected below.
    for (float x : {-3.0f, 3.0f, 0.0f, -1.5f}) {
        DropAt(x);
        Seconds(0.5f);
    }
    spawner->SpawnItem({4.2f, -4.0f, 0}, 2, {0, 0, 30}, true);
    Seconds(3.0f);  // settled
    DropAt(1.5f);   // dropped a moment before the pause: kept
    Frames(1);
    data->UpdateScore(25);  // as if merges had scored
    const std::vector<Placed> before = Snapshot(Board());
    ASSERT_EQ(before.size(), 6u);

    engine::Application::NotifyPause(true);
    const auto& saved = Game::GameDataManager::Instance()->LocalData().ItemStatsData().itemStats;
    ASSERT_EQ(saved.size(), before.size());  // the held item is left out

    RestartApplication(/*firstSeconds=*/1.0f / 60.0f);  // look in the first frame, before much moves
    const std::vector<Placed> after = Snapshot(Board());
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {  // in saved order; at most one physics step has passed
        EXPECT_EQ(after[i].id, before[i].id) << i;
        EXPECT_NEAR(after[i].position.x, before[i].position.x, 0.03f) << i;
        EXPECT_NEAR(after[i].position.y, before[i].position.y, 0.03f) << i;
    }
    // The held item comes 0.1 s after the start, so the single frame played so far was too early
    // to look for it.
    Seconds(0.2f);
    EXPECT_EQ(data->Score(), 25);
    EXPECT_EQ(data->scoreText->text(), "25");
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->Id(), 0);
}

// The board goes into the record before the one write of the pause, so the backup is the file of before.
TEST_F(GamePlayTest, APauseWritesOnceWithTheBoardAndKeepsTheEarlierFileAsTheBackup) {
    const auto file = dataDir / "data.kelbo";
    // Reads a whole file unchanged; a file that cannot be opened gives an empty string.
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    DropAt(-2.0f);
    Seconds(1.0f);
    data->UpdateScore(25);
    const std::string before = bytes(file);
    engine::Application::NotifyPause(true);
    // This is what shows that there was one write. If the file holds A and the pause writes B
    // once, the backup is A; a second write in the same pause would push B into the backup.
    EXPECT_EQ(bytes(dataDir / "data.kelbo.bak"), before);
    std::string text, error;
    ASSERT_TRUE(WUXLib::container::Read(bytes(file), text, error)) << error;
    const auto saved = nlohmann::ordered_json::parse(text);
    // Score and board are read from the same file, so both went into that one write.
    EXPECT_EQ(saved["score"]["tempCurrentScore"], 25);
    EXPECT_EQ(saved["itemStatsData"]["itemStats"].size(), 1u);
}

TEST_F(GamePlayTest, APauseAfterTheRoundIsOverSavesAnEmptyBoard) {
    DropAt(0.0f);
    // The item must have been on the board for a while before the danger line counts it, hence the
    // wait before it is lifted.
    Seconds(2.5f);
    auto* item = Board().front();
    item->transform().SetPosition({0, Game::Layout::kDangerY, 0});
    Frames(3);
    ASSERT_TRUE(vars.isFinishGame->Value());
    engine::Application::NotifyPause(true);
    // The items still lie on the board, but saving them would bring a lost round back at the next
    // start.
    EXPECT_TRUE(Game::GameDataManager::Instance()->LocalData().ItemStatsData().itemStats.empty());
}

// Sums the points the merges report.
class PointCounter : public engine::Component {
public:
    long long points = 0;
    void OnPoints(int p) { points += p; }
};

// The player drops items at random places until 2000 have fallen and replays each time the round
// ends. The seed is fixed so that a failure can be repeated, though the standard distributions may
// give other values with another standard library.
TEST_F(GamePlayTest, SeededRandomPlayerSoak) {
    auto* counter = engine::GameObject::Create("counter")->AddComponent<PointCounter>();
    Game::MergeNotifications::OnUpdateScore.Add({counter, &PointCounter::OnPoints});
    std::mt19937 rng(20261230);
    std::uniform_real_distribution<float> aim(-4.6f, 4.6f);
    std::uniform_int_distribution<int> wait(15, 40);

    int drops = 0, rounds = 0, saves = 0;
    size_t peakObjects = 0;
    while (drops < 2000) {
        if (vars.isFinishGame->Value()) {
            // The game's score must equal the sum of the points reported by merges since the last
            // replay.
            ASSERT_EQ(data->Score(), counter->points) << "round " << rounds;
            Game::EventManager::TriggerEvent(Game::EventName::Replay);
            Seconds(0.7f);
            // Cleared after the replay has settled and before the next drop, so both sums start
            // from zero together.
            counter->points = 0;
            ++rounds;
            continue;
        }
        // Between two drops there may be no held item; such a pass only lets time go by and does
        // not count as a drop.
        if (Held()) {
            DropAt(aim(rng));
            ++drops;
        }
        Frames(wait(rng));
        peakObjects = std::max(peakObjects, engine::ObjectRegistry::liveCount());
        // Checked in the same pass as the drop, so no multiple of 150 is missed: from 150 to 1950
        // there are 13, enough for the 10 asked for at the end. A pass without a drop can save
        // again at the same count.
        if (drops % 150 == 0) {
            engine::Application::NotifyPause(true);
            engine::Application::NotifyPause(false);
            // Loads the file afresh from disk and compares it with the record in memory, so
            // anything lost in writing or reading shows.
            auto loaded = WUXLib::BinaryDataManager::LoadData<Game::LocalData>("data.kelbo");
            ASSERT_EQ(Json(loaded), Json(Game::GameDataManager::Instance()->LocalData())) << "save " << saves;
            ++saves;
        }
    }
    EXPECT_GE(rounds, 5);
    EXPECT_GE(saves, 10);
    // A full board is under a hundred items of a handful of objects each, plus the scene and effects.
    EXPECT_LT(peakObjects, 3000u);
    EXPECT_FALSE(log->Contains("threw", engine::LogLevel::Error));
}

class GamePlaySaveTest : public GamePlayTest {
protected:
    // Fetches the record on each call, since a reference kept across RestartApplication would
    // belong to the engine before it.
    Game::LocalData& Record() { return Game::GameDataManager::Instance()->LocalData(); }
    // Sorted, so the checks do not depend on the order in which the scores are stored.
    std::vector<int> BestScores() {
        std::vector<int> out;
        for (const auto& s : Record().Score().scores) out.push_back(s.HighScore);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(GamePlaySaveTest, AnItemATookDestroyedIsNoLongerOnTheBoard) {
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        DropAt(x);
        Seconds(0.5f);
    }
    Seconds(2.0f);
    std::vector<Game::ItemBase*> board = Board();
    ASSERT_EQ(board.size(), 3u);
    Game::ItemBase* hit = board[1];
    hit->SetMaterialOnDestroy();  // what a tool does
    EXPECT_TRUE(hit->isDestroying());
    // The item still exists while it fades, so the save has to leave it out by its state: two of
    // the three remain.
    engine::Application::NotifyPause(true);  // while it fades
    EXPECT_EQ(Record().ItemStatsData().itemStats.size(), 2u);
    RestartApplication();
    EXPECT_EQ(Board().size(), 2u) << "it does not come back";
}

TEST_F(GamePlaySaveTest, AFinishedRoundIsRecordedOnceAndTheNextStartsFromZero) {
    data->UpdateScore(500);
    FinishRound();
    ASSERT_TRUE(vars.isFinishGame->Value());
    EXPECT_EQ(BestScores(), std::vector<int>{500});
    EXPECT_EQ(data->scoreText->text(), "500") << "the final score stays on the screen";
    // Quitting gives the game another chance to record the round. The list at the end holds 500
    // just once, so it did not, and the 0 beside it is the second round's.
    engine::Application::Quit();  // closed before replay
    Frames(1);
    RestartApplication();
    EXPECT_EQ(data->Score(), 0);
    EXPECT_EQ(data->scoreText->text(), "0");
    FinishRound();
    EXPECT_EQ(BestScores(), (std::vector<int>{0, 500}));
}

TEST_F(GamePlaySaveTest, TheRecordedScoreOutlivesACrashAfterTheEnd) {
    data->UpdateScore(320);
    FinishRound();
    // The score can come back only if it was written when the round ended.
    RestartApplication();  // no pause or quit reached the game
    EXPECT_EQ(BestScores(), std::vector<int>{320});
    EXPECT_EQ(data->Score(), 0);
}

TEST_F(GamePlaySaveTest, ARestoredBoardKeepsEachItemsRotation) {
    spawner->SpawnItem({-3.0f, -6.0f, 0}, 2, {0, 0, 30}, true);
    spawner->SpawnItem({2.0f, -6.0f, 0}, 5, {0, 0, -120}, true);
    Frames(1);
    engine::Application::NotifyPause(true);
    // One frame is enough to rebuild the board and too short for the items to fall and turn by
    // more than the degree allowed.
    RestartApplication(/*firstSeconds=*/1.0f / 60.0f);
    std::vector<Game::ItemBase*> board = Board();
    ASSERT_EQ(board.size(), 2u);
    EXPECT_NEAR(board[0]->transform().eulerAngles().z, 30, 1.0f);
    EXPECT_NEAR(board[1]->transform().eulerAngles().z, 240, 1.0f);  // -120 read back in [0, 360)
}

TEST_F(GamePlaySaveTest, MusicAndSoundLevelsFollowTheSavedSettings) {
    auto decibels = [](int mixer, const char* parameter) {
        // Starts at 1, which matches neither expected level, so a parameter that was never read
        // cannot pass.
        float db = 1;
        EXPECT_TRUE(WUXLib::AudioPlayer::Instance()->audioMixer[mixer]->GetFloat(parameter, db));
        return db;
    };
    // In each pair one setting is on and the other off, so music and sound wired to each other's
    // mixer would fail.
    for (auto [music, sound] : {std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << music << ", sound " << sound);
        Record().SettingData().IsMusic = music;
        Record().SettingData().IsSound = sound;
        engine::Application::NotifyPause(true);
        RestartApplication();
        EXPECT_FLOAT_EQ(decibels(1, "MusicVol"), music ? 0.0f : -80.0f);
        EXPECT_FLOAT_EQ(decibels(0, "SoundVol"), sound ? 0.0f : -80.0f);
        EXPECT_FALSE(WUXLib::AudioPlayer::Instance()->currentMusic().empty())
            << "the music plays, silent or not";
    }
}

// Example with a round counter of 5: with the last started round at 4, the restart goes on with
// round 5 and raises nothing; with both at 5, it raises roundStart once and the counter becomes 6.
TEST_F(GamePlaySaveTest, AResumedRoundIsNoNewRoundUnlessTheCountersSayOne) {
    struct Counter : Kelbo::IGameEventListener<> {
        int count = 0;
        void OnEventRaised() override { ++count; }
    };
    // Mid-round (the round counter is one ahead of the round last started): no new round at the start.
    const int round = vars.round->Value();
    ASSERT_EQ(vars.currentRound->Value(), round - 1);
    engine::Application::NotifyPause(true);
    // No time is played yet, so the listener is in place before the first frame could raise the
    // event.
    RestartApplication(/*firstSeconds=*/0);
    Counter resumed;
    vars.roundStart->AddListener(&resumed);
    Seconds(0.2f);
    EXPECT_EQ(resumed.count, 0);
    EXPECT_EQ(vars.round->Value(), round);
    // The listener lives on the stack and has to be taken off before it goes out of scope.
    vars.roundStart->RemoveListener(&resumed);

    // Counters left equal: the start begins a new round.
    vars.currentRound->Value(vars.round->Value());
    RestartApplication(/*firstSeconds=*/0);
    Counter fresh;
    vars.roundStart->AddListener(&fresh);
    Seconds(0.2f);
    EXPECT_EQ(fresh.count, 1);
    EXPECT_EQ(vars.round->Value(), round + 1);
    vars.roundStart->RemoveListener(&fresh);
}

}  // namespace
}  // namespace gameplay_test
