// The saved record: defaults, kept scores, tools, dates, its JSON form and the repair of damaged values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/datas/LocalData.h"
#include "game/datas/LocalDataJson.h"
#include "support/Fixture.h"
#include "wuxlib/data/JsonTool.h"

namespace {

using Game::CurrencyType;
using Game::LocalData;
using Game::ScoreData;
using Json = nlohmann::ordered_json;

// Goes through ordered_json, which keeps keys in the order they were written. Comparing two dumps
// as text therefore checks the order of the fields as well as their values.
std::string Dump(const LocalData& data) { return Json(data).dump(); }

// Reads into a record that is already built, so a field the text does not mention keeps what the
// constructor gave it. Repair is not called here; tests that want it call it themselves and see
// its count.
LocalData Read(const std::string& text) {
    LocalData data;
    Json::parse(text).get_to(data);
    return data;
}

// Sets the day by hand, so a test does not depend on today's date and can tell two rounds with
// equal points apart.
Game::Score Dated(int points, const char* day) {
    Game::Score s(points);
    s.ScoreDay = day;
    return s;
}

// Keeps the list order, so an expected vector also checks the sorting.
std::vector<int> Highs(const ScoreData& data) {
    std::vector<int> out;
    for (auto& s : data.scores) out.push_back(s.HighScore);
    return out;
}

TEST(LocalDataDefaults, NewRecordHoldsTheDefaultsUnderTheirNamesInOrder) {
    LocalData data;
    // These two fields are moved off their defaults first. SetupDefault has to put them back, not
    // merely leave a new record alone.
    data.score.tempCurrentScore = 9;
    data.settingData.IsSound = false;
    data.SetupDefault();
    // The whole text is compared, so a renamed, moved or added field fails here. The four tools
    // must sit in the order of their types 0 to 3, and the six counters must carry the ids 5 to
    // 10.
    EXPECT_EQ(
        Dump(data),
        R"({"itemStatsData":{"itemStats":[]},)"
        R"("score":{"scores":[],"countItemNumbers":[{"Id":5,"Count":0},{"Id":6,"Count":0},{"Id":7,"Count":0},)"
        R"({"Id":8,"Count":0},{"Id":9,"Count":0},{"Id":10,"Count":0}],"tempCurrentScore":0},)"
        R"("themeStyle":0,)"
        R"("currency":{"tool":[{"Amount":0,"Type":0},{"Amount":0,"Type":1},{"Amount":0,"Type":2},)"
        R"({"Amount":0,"Type":3}],"currencyType":0,"tempTools":[],"coin":0},)"
        R"("settingData":{"IsMusic":true,"IsSound":true,"IsVibrate":true},)"
        R"("isFirstPlay":false})");
}

TEST(LocalDataJson, PopulatedRecordReadsBackEqual) {
    LocalData data;
    // Each group of fields gets values unlike its defaults, because a field that was lost in
    // writing or reading would otherwise come back as its default and look right.
    data.itemStatsData.SetItemPositionData(1, 4, {-1.5f, 2.25f, 0}, {0, 0, -37});
    data.itemStatsData.SetItemPositionData(2, 10, {3.1f, -4.92f, 0}, {0, 0, 179});
    data.score.scores = {Dated(900, "01-02-2024"), Dated(15, "31-12-2023")};
    data.score.countItemNumbers[3].Count = 12;
    data.score.tempCurrentScore = 321;
    data.themeStyle = Game::ThemeStyle::Xmas;
    data.currency.tool[2].Amount = 7;
    data.currency.currencyType = CurrencyType::BOOM;
    data.currency.tempTools = {1, 3, 1};
    data.currency.coin = 40;
    data.settingData = {false, true, false};
    data.isFirstPlay = true;

    const std::string text = Dump(data);
    // -1.5 and 2.25 are exact in binary, and the zero must still be written as 0.0, a floating
    // number.
    EXPECT_NE(text.find(R"("Position":{"x":-1.5,"y":2.25,"z":0.0})"), std::string::npos) << text;
    // 3.1f has no exact binary form; widened to double it would print as 3.0999999046325684. The
    // short form shows that floats are written with only the digits they need.
    EXPECT_NE(text.find(R"("x":3.1,"y":-4.92)"), std::string::npos) << text;
    // The saved form must hold the same content as the compact text and differ only in its layout.
    EXPECT_EQ(WUXLib::JsonTool::SerializeObject(data), WUXLib::JsonTool::FormatJson(text)) << "as saved";
    LocalData back = Read(text);
    // Comparing dumps covers every field that is written, without needing an equality operator on
    // the record.
    EXPECT_EQ(Dump(back), text);
    EXPECT_EQ(back.Repair(), 0);
}

// Adds nothing to the engine fixture; the tests need its log to count the warnings that reading
// gives.
class LocalDataReadTest : public testing_support::EngineTest {};

TEST_F(LocalDataReadTest, MissingFieldsKeepTheDefaults) {
    // Three depths of absence: whole sections left out, sections with some of their fields, and an
    // empty currency object that is present but names nothing.
    LocalData data =
        Read(R"({"score":{"tempCurrentScore":12},"settingData":{"IsSound":false},"currency":{}})");
    EXPECT_EQ(data.score.tempCurrentScore, 12);
    EXPECT_FALSE(data.settingData.IsSound);
    EXPECT_TRUE(data.settingData.IsMusic);
    EXPECT_TRUE(data.settingData.IsVibrate);
    ASSERT_EQ(data.score.countItemNumbers.size(), 6u);
    EXPECT_EQ(data.score.countItemNumbers[5].Id, 10);
    EXPECT_EQ(data.currency.tool[3].Type, CurrencyType::BOOM);
    EXPECT_TRUE(data.itemStatsData.itemStats.empty());
    EXPECT_EQ(data.Repair(), 0);
    // A missing field is normal, so reading must not warn about it; only values that are present
    // and unusable do that.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

TEST_F(LocalDataReadTest, ValuesOfTheWrongKindKeepTheDefaultWithAWarning) {
    LocalData data =
        Read(R"({"isFirstPlay":"yes","score":{"tempCurrentScore":1e12,"scores":[{"HighScore":4},7]},)"
             R"("settingData":[],"currency":{"coin":2.5}})");
    EXPECT_FALSE(data.isFirstPlay);
    EXPECT_EQ(data.score.tempCurrentScore, 0);
    // The bare 7 is dropped on its own, and the good entry beside it stays.
    EXPECT_EQ(Highs(data.score), std::vector<int>{4});
    EXPECT_TRUE(data.settingData.IsMusic);
    EXPECT_EQ(data.currency.coin, 0);
    // One warning for each misfit: the text in isFirstPlay, 1e12, the bare 7 in the scores, the
    // array in place of settingData, and 2.5 coins. 1e12 counts as the wrong kind because its
    // exponent makes it a floating number in JSON. A whole number that is too large is held at the
    // int limit instead.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 5);
    EXPECT_TRUE(log->Contains("isFirstPlay", engine::LogLevel::Warning));
}

TEST_F(LocalDataReadTest, TextThatIsNotAnObjectGivesTheDefaults) {
    LocalData data = Read("[1,2,3]");
    EXPECT_EQ(Dump(data), Dump(LocalData()));
    EXPECT_TRUE(log->Contains("not an object", engine::LogLevel::Warning));
}

// Each damaged text is read and repaired; the check sees the repaired record.
struct RepairCase {
    // Becomes the last part of the test's name, so it must be unique and made only of characters
    // that gtest accepts there.
    const char* name;
    // Only the pointer is kept, so the characters must live until the tests run. String literals
    // and the static strings in the two helpers below do.
    const char* text;
    // What Repair() must return. It is not the number of entries touched: cutting fifty surplus
    // items counts as one. Arrays brought to their proper length while reading do not count at
    // all, so those rows expect 0.
    int repairs;
    // A plain function pointer, so the lambdas in the table cannot capture. The record is passed
    // as non-const because some checks go on playing with it, and the test then saves and reads
    // what they leave.
    void (*check)(LocalData&);
};

// `count` board items at the same place inside the container.
const char* Board(int count) {
    // Static because the caller keeps the pointer from c_str(). A second call would rewrite the
    // text under the first pointer, so the table may use this function only once.
    static std::string text;
    text = R"({"itemStatsData":{"itemStats":[)";
    // A comma goes before each item but the first. The items all share Id 1, which is not counted
    // as damage.
    for (int i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + R"({"Id":1,"ItemId":0,"Position":{"x":0,"y":-6,"z":0},)" +
                R"("Rotation":{"x":0,"y":0,"z":0}})";
    return (text += "]}}").c_str();
}

// `count` uses of the hammer in the round.
const char* TempTools(int count) {
    // Static for the same reason as in Board, and with the same limit of one use in the table.
    static std::string text;
    text = R"({"currency":{"tempTools":[)";
    for (int i = 0; i < count; ++i) text += i ? ",1" : "1";
    return (text += "]}}").c_str();
}

// Each row must make reading or Repair() log at least one warning, including the rows that expect
// 0 repairs, since the test body requires one. Rows are copied by ValuesIn, but the texts they
// point to are not.
const RepairCase kRepairCases[] = {
    {"ShortToolArray", R"({"currency":{"tool":[{"Amount":2,"Type":0},{"Amount":5,"Type":1}]}})", 0,
     [](LocalData& d) {
         // The two saved tools are kept and the places after them are filled from the defaults, so
         // index 3 is still BOOM with amount 0.
         EXPECT_EQ(d.currency.tool[1].Amount, 5);
         EXPECT_EQ(d.currency.tool[3].Type, CurrencyType::BOOM);
         EXPECT_EQ(d.currency.tool[3].Amount, 0);
     }},
    {"ShortCounterArray", R"({"score":{"countItemNumbers":[{"Id":5,"Count":3}]}})", 0,
     [](LocalData& d) {
         EXPECT_EQ(d.score.countItemNumbers[0].Count, 3);
         // The argument is a position, not an id: position 5 is the last of the six and holds Id
         // 10.
         EXPECT_EQ(d.score.GetMergeItemNumber(5)->Id, 10);
     }},
    {"LongCounterArray",
     R"({"score":{"countItemNumbers":[{"Id":5},{"Id":6},{"Id":7},{"Id":8},{"Id":9},{"Id":10,"Count":2},{"Id":11}]}})",
     0, [](LocalData& d) { EXPECT_EQ(d.score.countItemNumbers[5].Count, 2); }},
    {"ToolOfTheWrongType",
     R"({"currency":{"tool":[{"Type":0},{"Amount":1,"Type":1},{"Amount":4,"Type":1}]}})", 1,
     [](LocalData& d) {
         // The third saved record claims type 1, but its place decides, so it becomes SWITCH and
         // keeps its 4. Adding 3 must then give 7 at index 2 and leave the hammer's 1 alone.
         d.currency.OnChangeCurrentType(CurrencyType::SWITCH);
         EXPECT_EQ(d.currency.GetCurrentTool().Amount, 4);
         d.currency.SetToolAmount(3);
         EXPECT_EQ(d.currency.tool[2].Amount, 7);
         EXPECT_EQ(d.currency.tool[1].Amount, 1);
     }},
    {"NegativeAmounts",
     R"({"currency":{"tool":[{"Type":0},{"Amount":-3,"Type":1}],"coin":-1},)"
     R"("score":{"countItemNumbers":[{"Id":5,"Count":-2}],"tempCurrentScore":-8}})",
     4,
     [](LocalData& d) {
         // Four repairs, one for each negative number: the tool's -3, the coins' -1, the counter's
         // -2 and the running score's -8. Each becomes 0.
         EXPECT_EQ(d.currency.tool[1].Amount, 0);
         EXPECT_EQ(d.currency.coin, 0);
         EXPECT_EQ(d.score.countItemNumbers[0].Count, 0);
         EXPECT_EQ(d.score.tempCurrentScore, 0);
     }},
    {"CounterWithTheWrongId", R"({"score":{"countItemNumbers":[{"Id":5},{"Id":9,"Count":4}]}})", 1,
     [](LocalData& d) {
         // As with the tools, the place decides the id: 9 at index 1 becomes 6, and the count of 4
         // is kept.
         EXPECT_EQ(d.score.countItemNumbers[1].Id, 6);
         EXPECT_EQ(d.score.countItemNumbers[1].Count, 4);
     }},
    {"BoardIdsOutsideTheRange",
     R"({"itemStatsData":{"itemStats":[{"Id":1,"ItemId":3},{"Id":2,"ItemId":11},{"Id":3,"ItemId":-1},{"Id":4,"ItemId":10}]}})",
     1,
     [](LocalData& d) {
         // Ids 3 and 10 stay, while 11 and -1 are removed. Both removals together count as one
         // repair.
         ASSERT_EQ(d.itemStatsData.itemStats.size(), 2u);
         EXPECT_EQ(d.itemStatsData.itemStats[0].ItemId, 3);
         EXPECT_EQ(d.itemStatsData.itemStats[1].ItemId, 10);
     }},
    {"BoardItemsOutsideTheContainerOrAtNoPlace",
     R"({"itemStatsData":{"itemStats":[{"ItemId":2,"Position":{"x":1,"y":-2,"z":0},"Rotation":{"x":0,"y":0,"z":30}},)"
     R"({"Position":{"x":5.5,"y":0,"z":0}},{"Position":{"x":0,"y":-8,"z":0}},{"Position":{"x":0,"y":3e38,"z":0}},)"
     R"({"Position":{"x":null,"y":0,"z":0}},{"Position":{"x":"a","y":0,"z":0}},{"Position":{"x":1e39,"y":0,"z":0}},)"
     R"({"Position":{"x":0,"y":0,"z":0},"Rotation":{"x":0,"y":0,"z":1e39}}]}})",
     1,
     [](LocalData& d) {
         // Only the first item survives. The others lie outside the container, have null or text
         // as a coordinate, or hold 1e39, which is beyond the range of a float. 3e38 still fits in
         // a float and is dropped for its place. All of them make one repair.
         ASSERT_EQ(d.itemStatsData.itemStats.size(), 1u);
         EXPECT_EQ(d.itemStatsData.itemStats[0].ItemId, 2);
     }},
    {"MoreBoardItemsThanTheContainerHolds", Board(Game::ItemStatsData::kMaxItems + 50), 1,
     [](LocalData& d) {
         EXPECT_EQ(d.itemStatsData.itemStats.size(), static_cast<size_t>(Game::ItemStatsData::kMaxItems));
     }},
    {"MoreToolUsesThanARoundSees", TempTools(Game::Currency::kMaxTempTools + 50), 1,
     [](LocalData& d) {
         EXPECT_EQ(d.currency.tempTools.size(), static_cast<size_t>(Game::Currency::kMaxTempTools));
         // Adding to a full list must leave its size alone. The test body saves the record after
         // this check, and a longer list would need another repair when read back.
         d.currency.SetTempTools(2);
         EXPECT_EQ(d.currency.tempTools.size(), static_cast<size_t>(Game::Currency::kMaxTempTools))
             << "nor does play list more";
     }},
    {"MoreThanSixScores",
     R"({"score":{"scores":[{"HighScore":70},{"HighScore":60},{"HighScore":50},{"HighScore":40},)"
     R"({"HighScore":30},{"HighScore":20},{"HighScore":10},{"HighScore":5}]}})",
     1,
     [](LocalData& d) {
         // Eight saved scores, already in order: the lowest two, 10 and 5, are cut as one repair.
         EXPECT_EQ(Highs(d.score), (std::vector<int>{70, 60, 50, 40, 30, 20}));
     }},
    {"UnsortedScores", R"({"score":{"scores":[{"HighScore":3},{"HighScore":9},{"HighScore":-4}]}})", 2,
     [](LocalData& d) {
         // Two repairs: -4 is raised to 0, and the list is put in descending order.
         EXPECT_EQ(Highs(d.score), (std::vector<int>{9, 3, 0}));
     }},
    {"UnknownEnumerations", R"({"themeStyle":7,"currency":{"currencyType":-2,"tempTools":[1,9,3,-1]}})", 3,
     [](LocalData& d) {
         // Three repairs: theme 7, currency type -2 and the tool list. The list loses both 9 and
         // -1 but counts once, and the valid 1 and 3 keep their order.
         EXPECT_EQ(d.themeStyle, Game::ThemeStyle::Normal);
         EXPECT_EQ(d.currency.currencyType, CurrencyType::NONE);
         EXPECT_EQ(d.currency.tempTools, (std::vector<int>{1, 3}));
     }},
};

// The parameter comes through WithParamInterface because the engine fixture already brings gtest's
// Test base; TestWithParam would bring a second one.
class LocalDataRepairTest : public testing_support::EngineTest,
                            public ::testing::WithParamInterface<RepairCase> {};

TEST_P(LocalDataRepairTest, DamagedValuesAreRepairedAndLogged) {
    const RepairCase& c = GetParam();
    LocalData data = Read(c.text);
    EXPECT_EQ(data.Repair(), c.repairs);
    c.check(data);
    // The warning may come from reading or from Repair(), so the log is looked at only after both.
    EXPECT_GT(log->Count(engine::LogLevel::Warning), 0);
    // Repaired, it reads back without a further repair.
    log->Clear();
    // This is the record as the check left it, so changes made by play inside a check must also
    // give a valid file. The log was cleared just before, so any warning counted here belongs to
    // the second reading.
    LocalData again = Read(Dump(data));
    EXPECT_EQ(again.Repair(), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalDataRepairTest, ::testing::ValuesIn(kRepairCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counters and scores stop at the int limits, whether they grow in play or are read beyond them.
TEST_F(LocalDataReadTest, CountersAndScoresStopAtTheIntLimits) {
    // Being constexpr, it can be used in the lambdas below without a capture.
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        // Called in the loop at the end, not while the table is built, so a failure is reported
        // with its own description.
        std::function<int()> value;
        int expected;
    };
    const Case cases[] = {
        {"a merge counter at the limit counts one more",
         [] {
             // One more than the largest int would be signed overflow, which is undefined
             // behaviour in C++, so the counter has to stop before adding.
             Game::MergeItemNumber counter(5);
             counter.Count = kMax;
             counter.UpdateItemNumber();
             return counter.Count;
         },
         kMax},
        {"coins near the limit",
         [] {
             // SetCoin adds to the balance: kMax - 1 plus 5 would pass the limit by 4, and the
             // result must be the limit itself.
             Game::Currency c;
             c.coin = kMax - 1;
             c.SetCoin(5);
             return c.coin;
         },
         kMax},
        {"a tool amount at the limit",
         [] {
             // SetToolAmount adds to the current tool, so the type has to be chosen first.
             Game::Currency c;
             c.OnChangeCurrentType(CurrencyType::HAMMER);
             c.tool[1].Amount = kMax;
             c.SetToolAmount(3);
             return c.tool[1].Amount;
         },
         kMax},
        {"a saved running score beyond the limit",
         [] { return Read(R"({"score":{"tempCurrentScore":2147483648}})").score.tempCurrentScore; }, kMax},
        {"a saved merge counter far beyond the limit",
         [] {
             return Read(R"({"score":{"countItemNumbers":[{"Id":5,"Count":99999999999}]}})")
                 .score.countItemNumbers[0]
                 .Count;
         },
         kMax},
        {"a saved score far below the limit, repaired",
         [] {
             // The entry must survive reading for scores[0] to exist; Repair then turns its
             // negative value into 0.
             LocalData d = Read(R"({"score":{"scores":[{"HighScore":-99999999999}]}})");
             d.Repair();
             return d.score.scores[0].HighScore;
         },
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.what;
}

TEST(ScoreDataRounds, SevenRoundsKeepSixWithTheLatestAlways) {
    struct Case {
        std::vector<int> rounds;
        std::vector<int> kept;
    };
    // In the first row the list is full with 70, 60, 50, 30, 20, 10 when the round of 5 arrives.
    // It takes the place of the 10 although it is lower, so the player's latest round is always
    // listed. In the third row the 4 then replaces that 5. Equal scores are separate rounds and
    // all stay.
    const Case cases[] = {
        {{50, 10, 30, 70, 20, 60, 5}, {70, 60, 50, 30, 20, 5}},
        {{50, 10, 30, 70, 20, 60, 100}, {100, 70, 60, 50, 30, 20}},
        {{50, 10, 30, 70, 20, 60, 5, 4}, {70, 60, 50, 30, 20, 4}},
        {{8, 8, 8}, {8, 8, 8}},
    };
    for (const Case& c : cases) {
        ScoreData data;
        for (int points : c.rounds) {
            // The order matters: the first call replaces the running score, and the second records
            // whatever the running score is at that moment.
            data.SetTempCurrentScore(points);
            data.SetHighScore();
        }
        EXPECT_EQ(Highs(data), c.kept);
        EXPECT_EQ(data.tempCurrentScore, c.rounds.back()) << "recording does not reset the running score";
        for (auto& s : data.scores) EXPECT_EQ(s.ScoreDay, Game::Score::GetCurrentDay());
    }
}

// What only grows, carried from a newer record into an older one: the best six of both lists, an entry
// both hold counted once, and each merge counter at the larger value.
TEST(ScoreDataRounds, KeepBestOfTakesTheBestOfBothAndTheLargerCounters) {
    struct Case {
        const char* what;
        std::vector<Game::Score> older, newer;
        std::vector<int> kept;
        // The expected return value: true only when the older record gained something.
        bool changed;
    };
    // An entry counts as the same round when both points and day agree. When the lists hold it a
    // different number of times, the larger number wins, so two and one give two, not three. In
    // the row with seven different entries the lowest, 10, falls out. An entry with no day is not
    // carried over.
    const Case cases[] = {
        {"newer bests on top of the older list",
         {Dated(500, "01-01-2025")},
         {Dated(9000, "03-01-2025"), Dated(8000, "02-01-2025"), Dated(500, "01-01-2025")},
         {9000, 8000, 500},
         true},
        {"nothing newer", {Dated(500, "01-01-2025")}, {Dated(500, "01-01-2025")}, {500}, false},
        {"the same score on another day is another round",
         {Dated(500, "01-01-2025")},
         {Dated(500, "02-01-2025")},
         {500, 500},
         true},
        {"a round held twice in one list and once in the other stays twice",
         {Dated(7, "01-01-2025"), Dated(7, "01-01-2025")},
         {Dated(7, "01-01-2025")},
         {7, 7},
         false},
        {"only the best six of both",
         {Dated(70, "01-01-2025"), Dated(50, "01-01-2025"), Dated(30, "01-01-2025"), Dated(10, "01-01-2025")},
         {Dated(60, "02-01-2025"), Dated(40, "02-01-2025"), Dated(20, "02-01-2025")},
         {70, 60, 50, 40, 30, 20},
         true},
        {"an older list's better scores stay",
         {Dated(900, "01-01-2025")},
         {Dated(5, "02-01-2025")},
         {900, 5},
         true},
        {"a newer entry without a date is damaged", {Dated(5, "01-01-2025")}, {Dated(77, "")}, {5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records start with equal default counters, so the returned flag here depends on the
        // scores alone.
        ScoreData older, newer;
        older.scores = c.older;
        newer.scores = c.newer;
        EXPECT_EQ(older.KeepBestOf(newer), c.changed);
        EXPECT_EQ(Highs(older), c.kept);
    }

    // Now both score lists are empty, so the true result can only come from the counters. The 2
    // grows to the newer 7, while the 9 is not lowered to the newer 4.
    ScoreData older, newer;
    older.countItemNumbers[0].Count = 2;
    older.countItemNumbers[1].Count = 9;
    newer.countItemNumbers[0].Count = 7;
    newer.countItemNumbers[1].Count = 4;
    EXPECT_TRUE(older.KeepBestOf(newer));
    EXPECT_EQ(older.countItemNumbers[0].Count, 7);
    EXPECT_EQ(older.countItemNumbers[1].Count, 9);
    EXPECT_EQ(older.countItemNumbers[0].Id, 5);
}

TEST(ScoreDataRounds, HighestScoreCountsTheRoundInProgress) {
    struct Case {
        std::vector<int> kept;
        int running;
        int highest;
    };
    // The result is the larger of the best kept score and the running one, and 0 when there is
    // neither: a running 30 stays below the kept 40, a running 55 passes it.
    const Case cases[] = {{{}, 0, 0}, {{}, 17, 17}, {{40, 20}, 30, 40}, {{40, 20}, 55, 55}};
    for (const Case& c : cases) {
        ScoreData data;
        for (int k : c.kept) data.scores.push_back(Dated(k, "01-01-2024"));
        data.tempCurrentScore = c.running;
        EXPECT_EQ(data.GetHighestScore(), c.highest);
    }
}

TEST(ScoreDataRounds, MinAndMaxAreTheFirstInListOrder) {
    // The days are only letters here, marking which of two equal scores was returned.
    std::vector<Game::Score> scores = {Dated(5, "a"), Dated(9, "b"), Dated(5, "c"), Dated(9, "d")};
    EXPECT_EQ(ScoreData::FindMaxScore(scores)->ScoreDay, "b");
    EXPECT_EQ(ScoreData::FindMinScore(scores)->ScoreDay, "a");
    // An empty list has no best score, so callers must be ready for a null pointer.
    EXPECT_EQ(ScoreData::FindMaxScore({}), nullptr);
}

TEST(ScoreDataRounds, MergeCountersAreReachedByIdMinusFive) {
    ScoreData data;
    for (int id = 5; id <= 10; ++id) {
        ASSERT_NE(data.GetMergeItemNumber(id - 5), nullptr);
        EXPECT_EQ(data.GetMergeItemNumber(id - 5)->Id, id);
    }
    // Position 2 is Id 7. The pointer leads into the record itself, so both updates show up in
    // countItemNumbers.
    data.GetMergeItemNumber(2)->UpdateItemNumber();
    data.GetMergeItemNumber(2)->UpdateItemNumber();
    EXPECT_EQ(data.countItemNumbers[2].Count, 2);
    // One step outside the list on either side gives null, not a neighbouring counter.
    EXPECT_EQ(data.GetMergeItemNumber(-1), nullptr);
    EXPECT_EQ(data.GetMergeItemNumber(6), nullptr);
}

TEST(CurrencyTools, CurrentToolIsTheStoredRecordOfTheChosenType) {
    Game::Currency currency;
    Game::Tool& none = currency.GetCurrentTool();
    // The addresses are compared, not the values: callers change the tool through the returned
    // reference, so a copy would lose their changes.
    EXPECT_EQ(&none, &currency.tool[0]);
    currency.OnChangeCurrentType(CurrencyType::HAMMER);
    currency.SetToolAmount(3);
    currency.GetCurrentTool().Amount -= 1;
    EXPECT_EQ(currency.tool[1].Amount, 2);
    EXPECT_EQ(currency.tool[2].Amount, 0);
}

TEST(CurrencyTools, NoMatchingRecordGivesAnUnstoredTool) {
    Game::Currency currency;
    // Now two records are SWITCH and none is BOOM.
    currency.tool[3].Type = CurrencyType::SWITCH;  // as an old file might have had it
    currency.OnChangeCurrentType(CurrencyType::BOOM);
    Game::Tool& t = currency.GetCurrentTool();
    EXPECT_EQ(t.Type, CurrencyType::BOOM);
    t.Amount = 5;
    EXPECT_EQ(currency.GetCurrentTool().Amount, 0);
    for (auto& stored : currency.tool) EXPECT_EQ(stored.Amount, 0);
    currency.OnChangeCurrentType(CurrencyType::SWITCH);
    EXPECT_EQ(&currency.GetCurrentTool(), &currency.tool[3]) << "the last match wins";
}

// Runs a check with TZ set, then puts the zone back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied at once, because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new zone; changing the variable alone need not affect
        // later local time conversions.
        tzset();
    }
    ~TimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable again.
    std::optional<std::string> old_;
};

TEST(ScoreDay, IsTheLocalDateAsDayMonthYear) {
    struct Case {
        const char* zone;
        std::time_t when;
        const char* day;
    };
    const std::time_t lateOnFirstMarch = 1709335800;   // 2024-03-01 23:30 UTC
    const std::time_t earlyFifthJanuary = 1704418200;  // 2024-01-05 01:30 UTC
    // In POSIX zone strings the sign is the reverse of the usual one: EET-2 is east of Greenwich.
    // So 23:30 plus two hours is 01:30 on 2 March, and 01:30 minus five hours is 20:30 on 4
    // January.
    const Case cases[] = {
        {"UTC0", lateOnFirstMarch, "01-03-2024"},
        {"EET-2", lateOnFirstMarch, "02-03-2024"},  // two hours ahead: already the next day
        {"UTC0", earlyFifthJanuary, "05-01-2024"},
        {"EST5", earlyFifthJanuary, "04-01-2024"},  // five hours behind: still the day before
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case starts from the original zone.
        TimeZone zone(c.zone);
        EXPECT_EQ(Game::Score::FormatDay(c.when), c.day) << c.zone;
    }
}

}  // namespace
