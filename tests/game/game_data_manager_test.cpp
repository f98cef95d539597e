// The saved record's owner: first run, saves on pause and quit, restarts, damaged values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Application.h"
#include "core/Engine.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "game/datas/GameDataManager.h"
#include "game/datas/LocalDataJson.h"
#include "save/AtomicFile.h"
#include "support/Fixture.h"
#include "support/OddFiles.h"
#include "wuxlib/data/BinaryContainer.h"

namespace {

using Game::GameDataManager;
using Game::LocalData;
using Json = nlohmann::ordered_json;

// Drives the save through real files: tests write or damage them, start the engine again over the
// same folder and look at the record that comes back and at the files left beside it.
class GameDataManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
    }
    void TearDown() override {
        // The hook is set through a free function and may capture this fixture, so it has to be
        // gone before the fixture is.
        engine::SetReadFailureHook({});
        EngineTest::TearDown();
    }
    std::filesystem::path File() const { return dataDir / "data.kelbo"; }
    // Raw bytes, for the checks that a file was left untouched or moved to the backup unchanged;
    // comparing parsed records would miss a rewrite with equal contents.
    static std::string ReadBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The JSON text inside the save file.
    std::string StoredText() const {
        std::ifstream in(File(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string text, error;
        EXPECT_TRUE(WUXLib::container::Read(bytes, text, error)) << error;
        return text;
    }
    // Wraps the text in a valid container, so that what a test damages is the record itself and
    // loading gets as far as the JSON.
    void Store(const std::string& json) const {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out << WUXLib::container::Write(json);
    }
    // An empty data folder and a fresh start over it.
    void StartOver() {
        for (auto& e : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(e.path());
        Restart();
    }
    // Ends a round with `points` and saves as a pause does; the record.
    LocalData& SaveARound(int points) {
        LocalData& data = GameDataManager::Instance()->LocalData();
        data.score.tempCurrentScore = points;
        // Enters the running points into the best scores; without this the round would be saved
        // just as an unfinished one.
        data.score.SetHighScore();
        engine::Application::NotifyPause(true);
        return data;
    }
    // A fresh engine over the same data folder, as a restart of the application.
    void Restart() {
        // Loading waits for the first Instance() after this, which is why tests can clear the log
        // after a restart and still find the messages of the load.
        engine::Engine::Shutdown();
        engine::EngineOptions o;
        o.headless = true;
        o.saveDir = dataDir.string();
        engine::Engine::Init(o);
        engine::SceneManager::CreateScene("Game");
    }
};

TEST_F(GameDataManagerTest, FreshInstallWritesTheDefaultsBeforeTheFirstRead) {
    ASSERT_FALSE(std::filesystem::exists(File()));
    LocalData& data = GameDataManager::Instance()->LocalData();
    ASSERT_TRUE(std::filesystem::exists(File()));
    LocalData defaults;
    defaults.SetupDefault();
    // Records are compared as JSON text throughout. The ordered JSON type keeps the fields in the
    // order written, so equal text means equal values in an equal layout.
    EXPECT_EQ(Json(data).dump(), Json(defaults).dump());
    const std::string text = StoredText();
    EXPECT_EQ(Json::parse(text).dump(), Json(defaults).dump());
    // rfind from position 0 asks whether the text begins with this, which also pins the four-space
    // indent that other tests rely on when they search the stored text.
    EXPECT_EQ(text.rfind("{\n    \"itemStatsData\": {", 0), 0u) << "stored indented:\n" << text;
    EXPECT_TRUE(data.settingData.IsMusic && data.settingData.IsSound && data.settingData.IsVibrate);
    EXPECT_TRUE(data.score.scores.empty());
}

TEST_F(GameDataManagerTest, SavesWhenPausedAndOnQuitButNotOnResume) {
    LocalData& data = GameDataManager::Instance()->LocalData();
    const std::string fresh = StoredText();

    // Changed in memory before the resume, so that a save made at the wrong moment would show in
    // the file.
    data.score.tempCurrentScore = 40;
    engine::Application::NotifyPause(false);
    EXPECT_EQ(StoredText(), fresh);
    EXPECT_TRUE(log->Contains("local data False"));
    EXPECT_FALSE(log->Contains("Save data"));

    engine::Application::NotifyPause(true);
    EXPECT_TRUE(log->Contains("local data True"));
    EXPECT_TRUE(log->Contains("Save data"));
    EXPECT_EQ(Json::parse(StoredText())["score"]["tempCurrentScore"], 40);

    // Changed after the pause, so it can reach the file through the quit's save alone.
    data.currency.tool[1].Amount = 3;
    engine::Application::Quit();
    Frames(1);
    EXPECT_EQ(Json::parse(StoredText())["currency"]["tool"][1]["Amount"], 3);
}

// Touches several sections, among them scores, board items, settings and the first-play flag, so
// that one that is not written or not read back shows up in the comparison.
TEST_F(GameDataManagerTest, TheRecordSurvivesARestart) {
    LocalData& data = GameDataManager::Instance()->LocalData();
    data.score.tempCurrentScore = 77;
    data.score.SetHighScore();
    data.itemStatsData.SetItemPositionData(1, 6, {1.25f, -2, 0}, {0, 0, 45});
    data.settingData.IsMusic = false;
    data.isFirstPlay = true;
    const std::string before = Json(data).dump();
    engine::Application::NotifyPause(true);

    Restart();
    EXPECT_EQ(Json(GameDataManager::Instance()->LocalData()).dump(), before);
}

TEST_F(GameDataManagerTest, DamagedValuesWithoutABackupAreRepairedAndTheFileKeptAside) {
    // Seven scores are sorted from the highest and cut to six: 9, 8, 5, 4, 3, 2, with the 1
    // dropped. The negative count and the negative amount become 0, the missing counters and tools
    // are filled in, and the board entry with item id 14 is removed.
    Store(R"({"score":{"scores":[{"HighScore":5},{"HighScore":9},{"HighScore":1},{"HighScore":2},)"
          R"({"HighScore":3},{"HighScore":4},{"HighScore":8}],"countItemNumbers":[{"Id":5,"Count":-4}]},)"
          R"("currency":{"tool":[{"Amount":-1,"Type":0},{"Amount":2,"Type":1}]},)"
          R"("itemStatsData":{"itemStats":[{"Id":1,"ItemId":14}]},"settingData":{"IsSound":false}})");
    LocalData& data = GameDataManager::Instance()->LocalData();

    EXPECT_EQ(data.score.scores.size(), 6u);
    EXPECT_EQ(data.score.scores.front().HighScore, 9);
    EXPECT_EQ(data.score.scores.back().HighScore, 2);
    EXPECT_EQ(data.score.countItemNumbers[0].Count, 0);
    EXPECT_EQ(data.score.countItemNumbers[5].Id, 10);
    EXPECT_EQ(data.currency.tool[0].Amount, 0);
    EXPECT_EQ(data.currency.tool[1].Amount, 2);
    EXPECT_EQ(data.currency.tool[3].Type, Game::CurrencyType::BOOM);
    EXPECT_TRUE(data.itemStatsData.itemStats.empty());
    EXPECT_FALSE(data.settingData.IsSound) << "the readable values are kept";
    EXPECT_GE(log->Count(engine::LogLevel::Warning), 5);
    EXPECT_TRUE(log->Contains("looks damaged", engine::LogLevel::Error));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "data.kelbo.suspect")) << "kept aside";
    EXPECT_FALSE(std::filesystem::exists(dataDir / "data.kelbo.unreadable")) << "it was read";

    GameDataManager::Instance()->SaveLocalData();
    // A second load shows that the repaired record was saved whole: nothing is left to repair, so
    // no warning appears.
    Restart();
    log->Clear();
    EXPECT_EQ(GameDataManager::Instance()->LocalData().score.scores.size(), 6u);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

// The game writes every field, so a file that reads but lacks one, or needs a repair, lost something: it
// goes aside and the backup, the file of the pause before, is taken.
TEST_F(GameDataManagerTest, ADamagedByteThatStillReadsLoadsTheBackup) {
    // Each case swaps the first occurrence of one piece of the stored text for another; an empty
    // piece to look for means that the whole text is replaced.
    struct Case {
        const char* what;
        std::string from, to;
    };
    const Case cases[] = {
        {"a section renamed", "\"score\"", "\"Score\""},
        {"a list renamed", "\"scores\"", "\"scoreq\""},
        {"a setting renamed", "\"IsMusic\"", "\"IsMusiq\""},
        {"a field of a list entry renamed", "\"ScoreDay\"", "\"ScoreDax\""},
        {"a value of the wrong kind", "\"tempCurrentScore\": 40", "\"tempCurrentScore\": \"40\""},
        {"a value that needs a repair", "\"coin\": 0", "\"coin\": -1"},
        {"an emptied record", "", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        // The first pause saves the 77, and the second one, with 40 as the running score, pushes
        // that save into the backup. The damaged file is therefore the newer of the two, and the
        // record of the 77 is what has to come back.
        LocalData& data = SaveARound(77);
        const std::string earlier = Json(data).dump();
        data.score.tempCurrentScore = 40;
        engine::Application::NotifyPause(true);

        std::string text = StoredText();
        if (c.from.empty()) {
            text = c.to;
        } else {
            const size_t at = text.find(c.from);
            // The pieces are written as the indented output has them, with a space after the
            // colon, so a change of the stored format stops the test here instead of leaving the
            // file undamaged.
            ASSERT_NE(at, std::string::npos) << text;
            text.replace(at, c.from.size(), c.to);
        }
        Store(text);
        Restart();
        log->Clear();

        EXPECT_EQ(Json(GameDataManager::Instance()->LocalData()).dump(), earlier);
        EXPECT_TRUE(log->Contains("looks damaged", engine::LogLevel::Error));
        EXPECT_TRUE(log->Contains("restored from its backup", engine::LogLevel::Warning));
        EXPECT_TRUE(std::filesystem::exists(dataDir / "data.kelbo.suspect"));

        // The next pause writes the file; the backup stays the last good file.
        const std::string backup = ReadBytes(dataDir / "data.kelbo.bak");
        engine::Application::NotifyPause(true);
        EXPECT_EQ(ReadBytes(dataDir / "data.kelbo.bak"), backup);
    }
}

TEST_F(GameDataManagerTest, EachPauseWritesOnceAndTheBackupIsThePauseBefore) {
    GameDataManager* manager = GameDataManager::Instance();
    int refreshed = 0;
    // Runs once before each save and may still change the record, so the values 10 and 20 in the
    // file tell which save wrote it.
    manager->OnBeforeSave += [&] {
        ++refreshed;
        manager->LocalData().score.tempCurrentScore = 10 * refreshed;
    };
    // The file with the defaults, written when the manager was first asked for. The pause must
    // move exactly these bytes to the backup before it writes its own.
    const std::string first = ReadBytes(File());
    engine::Application::NotifyPause(true);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(ReadBytes(dataDir / "data.kelbo.bak"), first);
    EXPECT_EQ(Json::parse(StoredText())["score"]["tempCurrentScore"], 10);
    const std::string second = ReadBytes(File());

    engine::Application::Quit();
    Frames(1);
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(ReadBytes(dataDir / "data.kelbo.bak"), second);
    EXPECT_EQ(Json::parse(StoredText())["score"]["tempCurrentScore"], 20);
}

TEST_F(GameDataManagerTest, AnOddFileAtTheSaveFileNameStartsWithTheDefaults) {
    for (const auto& odd : testing_support::OddFiles()) {
        SCOPED_TRACE(odd.name);
        for (auto& e : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove(e.path());
        // The odd entry is in place before the engine starts again, so the load meets it under the
        // save file's own name.
        odd.make(File());
        Restart();
        LocalData& data = GameDataManager::Instance()->LocalData();
        EXPECT_TRUE(data.score.scores.empty());
        EXPECT_TRUE(std::filesystem::exists(File())) << "the defaults are written in its place";
        // symlink_status looks at the entry itself and does not follow it, so a link that points
        // nowhere still counts as having been moved aside.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(dataDir / "data.kelbo.unreadable")));
    }
}

TEST_F(GameDataManagerTest, AnAuthoredAssetNamesTheFile) {
    auto asset = std::make_unique<GameDataManager>();
    asset->dataFileName = "other.kelbo";
    // Added before the first Instance(), which then has to return this asset instead of making a
    // default one; its file name thus decides where the record goes.
    GameDataManager* authored = engine::Resources::Add(GameDataManager::fileNameSO, std::move(asset));
    EXPECT_EQ(GameDataManager::Instance(), authored);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "other.kelbo"));
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(log->Contains("No asset"));
}

}  // namespace

namespace {

// Two levels give [[]]. Each level adds two characters, so the 100000 used below make about 200
// KB.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Valid JSON nested far deeper than any record (a few hundred KB, well under the size cap): reading it
// must not exhaust the stack. It cannot be the game's, so it goes aside as unreadable and the backup (or,
// for a deep backup, the defaults) is taken.
TEST_F(GameDataManagerTest, AValidTextNestedTooDeepIsUnreadable) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"inside score", R"({"score":)" + Nested(100000) + "}"},
        {"as an entry of scores", R"({"score":{"scores":[)" + Nested(100000) + "]}}"},
    };
    for (const Case& c : cases) {
        for (const bool deepBackup : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (deepBackup ? ", in the backup" : ", in the file"));
            StartOver();
            // The record of the 500 is what must come back when the file is the deep one and the
            // backup is whole.
            const std::string whole = Json(SaveARound(500)).dump();
            const auto deepFile = deepBackup ? dataDir / "data.kelbo.bak" : File();
            // Makes file and backup equal first, so that whichever of them is then overwritten,
            // the other one is known to be good.
            std::filesystem::copy_file(File(), dataDir / "data.kelbo.bak",
                                       std::filesystem::copy_options::overwrite_existing);
            std::ofstream(deepFile, std::ios::binary | std::ios::trunc) << WUXLib::container::Write(c.text);
            // With the file gone the load has to turn to the deep backup, and with that refused as
            // well the defaults are all that remains.
            if (deepBackup) std::filesystem::remove(File());
            Restart();
            log->Clear();

            LocalData defaults;
            defaults.SetupDefault();
            EXPECT_EQ(Json(GameDataManager::Instance()->LocalData()).dump(),
                      deepBackup ? Json(defaults).dump() : whole);
            EXPECT_TRUE(log->Contains("nested deeper", engine::LogLevel::Error));
            auto aside = deepFile;
            // Appends to the file name itself; joining with a slash would name an entry inside a
            // folder.
            aside += ".unreadable";
            EXPECT_TRUE(std::filesystem::exists(aside)) << "moved aside";
        }
    }
}

}  // namespace

namespace {

// A save that is there but cannot be read (permissions, a failing disk) says nothing about its contents:
// the run neither moves it nor writes over it, so its scores are back once it can be read again.
TEST_F(GameDataManagerTest, ASaveThatCannotBeReadIsNeverWrittenOverInThatRun) {
    for (const bool withBackup : {false, true}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
        StartOver();
        // Two rounds leave the file with a best score of 9000 and the backup with 500, so the
        // score loaded later tells which of them was read.
        SaveARound(500);
        SaveARound(9000);
        if (!withBackup) std::filesystem::remove(dataDir / "data.kelbo.bak");
        const std::string saved = ReadBytes(File());
        const std::string backup = withBackup ? ReadBytes(dataDir / "data.kelbo.bak") : "";

        // Reports a permission error for the save file alone; 0 lets other files, the backup among
        // them, be read as usual.
        engine::SetReadFailureHook(
            [this](const std::filesystem::path& p) { return p == File() ? EACCES : 0; });
        Restart();
        log->Clear();
        // The backup's 500 is used where there is one, and otherwise the defaults, whose best
        // score is 0.
        EXPECT_EQ(GameDataManager::Instance()->LocalData().score.GetHighestScore(), withBackup ? 500 : 0);
        // Tries both ways of saving, a pause here and the quit below; neither may touch the file
        // or create or change a backup.
        SaveARound(20);
        engine::Application::Quit();
        Frames(1);
        EXPECT_EQ(ReadBytes(File()), saved) << "not written over";
        EXPECT_EQ(std::filesystem::exists(dataDir / "data.kelbo.bak"), withBackup);
        if (withBackup) {
            EXPECT_EQ(ReadBytes(dataDir / "data.kelbo.bak"), backup);
        }
        const auto lines = log->lines();
        // Two saves are held back in this run, yet the player's log should carry the message a
        // single time.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const engine::LogLine& l) {
                                    return l.text.find("in memory only") != std::string::npos;
                                }),
                  1)
            << "said once";

        // With reading possible again the next start finds the 9000, which shows that the failed
        // read cost nothing.
        engine::SetReadFailureHook({});
        Restart();
        EXPECT_EQ(GameDataManager::Instance()->LocalData().score.GetHighestScore(), 9000);
    }
}

}  // namespace

namespace {

// A save that needs one repair goes aside as suspect and the older whole backup is taken; the newer best
// scores and merge counters of the suspect record come along, while the rest is the backup's.
TEST_F(GameDataManagerTest, ARepairedSuspectSaveKeepsItsNewerBestScores) {
    // Set before the first save, so the backup holds 3 for this counter while the newer file will
    // hold 11.
    GameDataManager::Instance()->LocalData().score.countItemNumbers[2].Count = 3;
    LocalData& data = SaveARound(500);
    // The 9000 and, further down, the 8000 are both entered after the first save, so the newer
    // file alone has them.
    data.score.tempCurrentScore = 9000;
    data.score.SetHighScore();
    data.score.countItemNumbers[2].Count = 11;
    data.settingData.IsMusic = false;
    SaveARound(8000);  // the backup is the save of the 500

    std::string text = StoredText();
    const std::string sound = "\"IsSound\": true";
    const size_t at = text.find(sound);
    ASSERT_NE(at, std::string::npos) << text;
    // A number where a boolean belongs makes the newer file suspect while its scores stay
    // readable.
    text.replace(at, sound.size(), "\"IsSound\": 1");  // one field of the wrong kind
    Store(text);
    Restart();

    const LocalData& loaded = GameDataManager::Instance()->LocalData();
    std::vector<int> highs;
    for (const auto& s : loaded.score.scores) highs.push_back(s.HighScore);
    // The two lists are merged from the highest down. The 500 is in both records but must appear
    // once.
    EXPECT_EQ(highs, (std::vector<int>{9000, 8000, 500}));
    // The counter takes the newer 11 over the backup's 3, whereas the music setting below falls
    // back to the backup's value.
    EXPECT_EQ(loaded.score.countItemNumbers[2].Count, 11);
    EXPECT_TRUE(loaded.settingData.IsMusic) << "the rest is the backup's";
    EXPECT_TRUE(std::filesystem::exists(dataDir / "data.kelbo.suspect"));
    EXPECT_TRUE(log->Contains("newer best scores", engine::LogLevel::Warning));

    // Saves the merged record and loads it again, since the scores brought over would otherwise be
    // lost with this run.
    engine::Application::NotifyPause(true);
    Restart();
    EXPECT_EQ(GameDataManager::Instance()->LocalData().score.GetHighestScore(), 9000) << "and saved";
}

}  // namespace

namespace {

// The quit's save is the run's last chance to keep its progress: whether it failed is kept for the
// executable's exit status.
TEST_F(GameDataManagerTest, AFailedQuitSaveIsReported) {
    for (const bool folderRemoved : {false, true}) {
        SCOPED_TRACE(folderRemoved ? "the data folder removed while running" : "a normal quit");
        // The round before ended with a quit, so each one begins with a new engine over the
        // folder.
        Restart();
        GameDataManager::Instance()->LocalData().score.tempCurrentScore = 12;
        // With its folder gone the quit's save has nowhere to write, which makes it fail without
        // any hook.
        if (folderRemoved) std::filesystem::remove_all(dataDir);
        engine::Application::Quit();
        Frames(1);
        // Asked of the class and not of an instance, so the answer can still be had after the
        // quit.
        EXPECT_EQ(GameDataManager::QuitSaveFailed(), folderRemoved);
        if (folderRemoved) {
            EXPECT_TRUE(log->Contains("not written", engine::LogLevel::Error));
        }
        // Puts the folder back for the restart or the teardown that comes next.
        std::filesystem::create_directories(dataDir);
    }
}

}  // namespace
