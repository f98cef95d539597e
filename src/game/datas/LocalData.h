#pragma once
// The game's saved record and the plain records inside it. Their public fields are what the save file
// holds, under the same names and in the same order (see LocalDataJson.h). GameDataManager owns the one
// record of a run; everything here is plain data for the main thread.
#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "core/Math.h"
#include "wuxlib/data/BinaryData.h"

namespace Game {

enum class CurrencyType { NONE = 0, HAMMER = 1, SWITCH = 2, BOOM = 3 };
enum class ThemeStyle { Normal = 0, Xmas = 1 };

// One item on the board when the snapshot was taken.
struct ItemStat {
    int Id = 0;                // child index in the item pool, from 1
    int ItemId = 0;            // the item's id, 0 to 10
    engine::Vector3 Position;  // world position
    engine::Vector3 Rotation;  // world rotation angles, degrees
};

// The board snapshot.
class ItemStatsData {
public:
    // The container holds at most about 180 of the smallest items (radius 0.42 in 9.84 by 11.15 units,
    // packed as densely as circles can be); a saved board with more is not one the game made, and
    // rebuilding thousands of bodies would stall the start.
    static constexpr int kMaxItems = 200;

    std::vector<ItemStat> itemStats;

    std::vector<ItemStat>& GetItemPositionData() { return itemStats; }
    void SetItemPositionData(int id, int itemId, engine::Vector3 itemPos, engine::Vector3 itemRot);
    void ClearItemPositionData() { itemStats.clear(); }
};

struct Score {
    int HighScore = 0;
    std::string ScoreDay;  // local date of the round, "dd-MM-yyyy"

    Score() = default;
    bool operator==(const Score&) const = default;
    // Dated today.
    explicit Score(int highScore);
    static std::string GetCurrentDay();
    // The local date of `when` as "dd-MM-yyyy".
    static std::string FormatDay(std::time_t when);
};

struct MergeItemNumber {
    int Id = 0;
    int Count = 0;

    MergeItemNumber() = default;
    explicit MergeItemNumber(int id) : Id(id) {}
    void UpdateItemNumber();  // stops at the int limit
};

class ScoreData {
public:
    static constexpr int kMaxScores = 6;
    static constexpr int kFirstCountedId = 5;  // countItemNumbers[k] counts id k + 5
    static constexpr int kCountedIds = 6;

    std::vector<Score> scores;  // highest first, at most kMaxScores
    std::array<MergeItemNumber, kCountedIds> countItemNumbers;
    int tempCurrentScore = 0;  // the round in progress

    ScoreData();

    // Keeps the round's score: drops the lowest when six are kept, adds tempCurrentScore dated today,
    // sorts. The latest score is kept even when it is the lowest.
    void SetHighScore();
    // The counter at `index` (an item id minus 5); null outside 0..5.
    MergeItemNumber* GetMergeItemNumber(int index);
    int GetHighestScore() const;
    // The first score in list order with the highest / lowest HighScore; null for an empty list.
    static const Score* FindMaxScore(const std::vector<Score>& scores);
    static const Score* FindMinScore(const std::vector<Score>& scores);
    void SortScore();
    // Keeps the best six of these scores and `other`'s (an entry both hold, the same score on the same
    // day, counted once; one of `other`'s without a dd-MM-yyyy date is damaged and not taken) and each
    // merge counter at the larger of the two. True when anything changed.
    bool KeepBestOf(const ScoreData& other);
    int GetTempCurrentScore() const { return tempCurrentScore; }
    void SetTempCurrentScore(int newValue) { tempCurrentScore = newValue; }
};

struct Tool {
    int Amount = 0;
    CurrencyType Type = CurrencyType::NONE;

    Tool() = default;
    Tool(int numb, CurrencyType currencyType) : Amount(numb), Type(currencyType) {}
};

class Currency {
public:
    static constexpr int kToolKinds = 4;
    // Far more tool uses than a round sees (each takes a click and plays its effect); a saved list
    // longer than this is not one the game made.
    static constexpr int kMaxTempTools = 1000;

    std::array<Tool, kToolKinds> tool;  // the stock, index = CurrencyType
    CurrencyType currencyType = CurrencyType::NONE;
    std::vector<int> tempTools;  // CurrencyType numbers of the tools used in the round, in order
    int coin = 0;

    Currency();

    // The stored tool of the chosen type (the last match). When none matches, a zero-amount tool of that
    // type that is not part of the stock: changes to it are not kept.
    Tool& GetCurrentTool();
    // Adds `number` to every stored tool of the chosen type (stopping at the int limits).
    void SetToolAmount(int number);
    // Records a use; past kMaxTempTools uses in a round the rest are not listed.
    void SetTempTools(int temp) {
        if (tempTools.size() < static_cast<size_t>(kMaxTempTools)) tempTools.push_back(temp);
    }
    std::vector<int>& GetTempTool() { return tempTools; }
    void ResetTempTools() { tempTools.clear(); }
    std::array<Tool, kToolKinds>& GetTools() { return tool; }
    CurrencyType GetCurrentType() const { return currencyType; }
    void OnChangeCurrentType(CurrencyType type) { currencyType = type; }
    int GetCurrentCoin() const { return coin; }
    void SetCoin(int value);  // stops at the int limits

private:
    Tool _unstored;
};

struct SettingData {
    bool IsMusic = true;
    bool IsSound = true;
    bool IsVibrate = true;
};

// The whole record. A newly constructed record already holds the defaults, so fields missing from a
// saved text keep them.
class LocalData : public WUXLib::BinaryData {
public:
    Game::ItemStatsData itemStatsData;
    Game::ScoreData score;
    Game::ThemeStyle themeStyle = Game::ThemeStyle::Normal;
    Game::Currency currency;
    Game::SettingData settingData;
    bool isFirstPlay = false;  // set once the first-play tutorial has been offered

    void SetupDefault() override;

    Game::ScoreData& Score() { return score; }
    Game::ItemStatsData& ItemStatsData() { return itemStatsData; }
    Game::Currency& Currency() { return currency; }
    bool IsFirstPlay() const { return isFirstPlay; }
    Game::SettingData& SettingData() { return settingData; }
    void SetSettingData(const Game::SettingData& value) { settingData = value; }
    Game::ThemeStyle GetThemeStyle() const { return themeStyle; }
    void SetThemeStyle(Game::ThemeStyle newTheme) { themeStyle = newTheme; }
    void SetFirstPlay() { isFirstPlay = true; }

    // Brings values a damaged or edited file may hold back into range: stock and counter entries of the
    // wrong type or id, negative amounts and scores, item ids outside 0..10, board items outside the
    // container, at a non-finite place or beyond ItemStatsData::kMaxItems, unknown enumeration values,
    // more than six or unsorted scores, tool uses beyond Currency::kMaxTempTools. Logs one warning per
    // repair; returns how many were made.
    int Repair();
    // Carries over from `newer` what only grows in play, the best scores with their dates and the merge
    // counters (ScoreData::KeepBestOf), so that falling back to an older record loses no newer best.
    // True when anything changed.
    bool KeepWhatOnlyGrows(const LocalData& newer) { return score.KeepBestOf(newer.score); }
};

}  // namespace Game
