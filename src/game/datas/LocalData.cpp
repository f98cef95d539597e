/*
 * Holds the rules that keep the saved record in range, both while the game changes it and after it
 * is read from a file. During play the score list stays within its limit and the counters, coins
 * and tool amounts saturate instead of overflowing. After a load, LocalData::Repair walks the
 * board, scores, theme and currency with one shared tally, and its result tells the reader whether
 * the record was intact. KeepBestOf merges two records' scores and merge counters when an older
 * one has to replace a newer one.
 */
#include "game/datas/LocalData.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/Log.h"
#include "game/datas/Saturating.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/ItemSettings.h"

namespace Game {

// Only appends: a caller taking a new snapshot has to clear the list first, or the old items stay
// beside the new ones.
void ItemStatsData::SetItemPositionData(int id, int itemId, engine::Vector3 itemPos,
                                        engine::Vector3 itemRot) {
    itemStats.push_back({id, itemId, itemPos, itemRot});
}

Score::Score(int highScore) : HighScore(highScore), ScoreDay(GetCurrentDay()) {}

std::string Score::GetCurrentDay() { return FormatDay(std::time(nullptr)); }

std::string Score::FormatDay(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // The date takes 10 characters and a terminator, 11 in all, so strftime has room to spare.
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%Y", &local);
    return text;
}

ScoreData::ScoreData() {
    // Slot 0 gets id 5 and slot 5 gets id 10; RepairScores enforces the same pairing.
    for (int k = 0; k < kCountedIds; ++k) countItemNumbers[k] = MergeItemNumber(k + kFirstCountedId);
}

// Makes room before adding, which is why the new score survives even as the lowest: with 60, 50,
// 40, 30, 20, 10 kept and a round of 5, the 10 goes and the 5 stays. tempCurrentScore is left as
// it is, so calling this twice records the round twice.
void ScoreData::SetHighScore() {
    if (static_cast<int>(scores.size()) >= kMaxScores) {
        // FindMinScore points into this very vector, so subtracting data() gives the index; it
        // cannot be null here, as the list is full.
        const Score* lowest = FindMinScore(scores);
        scores.erase(scores.begin() + (lowest - scores.data()));
    }
    scores.emplace_back(tempCurrentScore);
    SortScore();
}

// Item id 7 is index 2; an id below 5 gives a negative index and so null, which callers have to
// check.
MergeItemNumber* ScoreData::GetMergeItemNumber(int index) {
    if (index < 0 || index >= kCountedIds) return nullptr;
    return &countItemNumbers[index];
}

// Counts the round in progress too: with a best of 300 and a running score of 450 the answer is
// 450.
int ScoreData::GetHighestScore() const {
    const Score* best = FindMaxScore(scores);
    return best ? std::max(best->HighScore, tempCurrentScore) : tempCurrentScore;
}

// The result points into the given list and is valid only until that list changes.
const Score* ScoreData::FindMaxScore(const std::vector<Score>& scores) {
    const Score* best = nullptr;
    for (const Score& s : scores)
        if (!best || s.HighScore > best->HighScore) best = &s;
    return best;
}

const Score* ScoreData::FindMinScore(const std::vector<Score>& scores) {
    const Score* lowest = nullptr;
    for (const Score& s : scores)
        if (!lowest || s.HighScore < lowest->HighScore) lowest = &s;
    return lowest;
}

void ScoreData::SortScore() {
    std::sort(scores.begin(), scores.end(),
              [](const Score& a, const Score& b) { return a.HighScore > b.HighScore; });
}

namespace {
// "dd-MM-yyyy", as FormatDay writes it.
bool IsDay(const std::string& text) {
    // Tests the shape and not the calendar: "31-12-2024" passes, "1-2-2024" fails on its length.
    return text.size() == 10 && text[2] == '-' && text[5] == '-' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}
}  // namespace

// Example: 100 and 80 here, 120 and 100 in `other`, with both 100s on the same day, give 120, 100,
// 80. Had the 100s been scored on different days, both would stay.
bool ScoreData::KeepBestOf(const ScoreData& other) {
    // Equal entries side by side, so that the union holds each as often as the list holding it more.
    auto order = [](const Score& a, const Score& b) {
        // The day has to take part, or set_union would treat equal scores of different days as one
        // entry. It is compared as text, which only breaks ties and is not chronological.
        return a.HighScore != b.HighScore ? a.HighScore > b.HighScore : a.ScoreDay < b.ScoreDay;
    };
    std::vector<Score> mine = scores, theirs, best;
    std::copy_if(other.scores.begin(), other.scores.end(), std::back_inserter(theirs),
                 [](const Score& s) { return IsDay(s.ScoreDay); });
    std::sort(mine.begin(), mine.end(), order);
    std::sort(theirs.begin(), theirs.end(), order);
    // set_union needs both lists sorted by the very order it is given; hence the two sorts above.
    std::set_union(mine.begin(), mine.end(), theirs.begin(), theirs.end(), std::back_inserter(best), order);
    if (best.size() > static_cast<size_t>(kMaxScores)) best.resize(kMaxScores);
    // Compared with the sorted copy, so that merely reordering equal scores does not count as a
    // change.
    bool changed = best != mine;
    scores = std::move(best);
    // The larger count is taken and not the sum, since both records may include the same merges:
    // 12 and 15 give 15.
    for (int k = 0; k < kCountedIds; ++k) {
        if (other.countItemNumbers[k].Count <= countItemNumbers[k].Count) continue;
        countItemNumbers[k].Count = other.countItemNumbers[k].Count;
        changed = true;
    }
    return changed;
}

void MergeItemNumber::UpdateItemNumber() { Count = SaturatingAdd(Count, 1); }

// Adds to the coins rather than replacing them: with 50 coins, SetCoin(20) gives 70 and
// SetCoin(-20) gives 30.
void Currency::SetCoin(int value) { coin = SaturatingAdd(coin, value); }

Currency::Currency() {
    // A default Tool has type NONE, so without this loop lookups by type would not find the other
    // kinds.
    for (int k = 0; k < kToolKinds; ++k) tool[k] = Tool(0, static_cast<CurrencyType>(k));
}

Tool& Currency::GetCurrentTool() {
    for (int k = kToolKinds - 1; k >= 0; --k)
        if (tool[k].Type == currencyType) return tool[k];
    // Reset at each miss, so a reference from an earlier miss shows the new type and a zero
    // amount.
    _unstored = Tool(0, currencyType);
    return _unstored;
}

void Currency::SetToolAmount(int number) {
    for (Tool& t : tool)
        if (t.Type == currencyType) t.Amount = SaturatingAdd(t.Amount, number);
}

void LocalData::SetupDefault() {
    // Members are assigned in place, so references to the score, currency or board objects stay
    // valid; references to entries inside their lists do not.
    itemStatsData = Game::ItemStatsData();
    score = Game::ScoreData();
    themeStyle = Game::ThemeStyle::Normal;
    currency = Game::Currency();
    settingData = Game::SettingData();
    isFirstPlay = false;
}

namespace {

// Also the last counted merge id (5 + 6 - 1). The message in RepairBoard spells the range out as
// text and has to change with it.
constexpr int kLargestItemId = 10;

// Logs and counts in one step, so the total matches the number of warnings written.
class Repairs {
public:
    void Note(const std::string& what) {
        engine::Log::Warning("saved record repaired: " + what);
        ++count_;
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

void NotNegative(int& value, const std::string& what, Repairs& repairs) {
    if (value >= 0) return;
    repairs.Note(what + " was " + std::to_string(value) + ", now 0");
    value = 0;
}

// The order matters: negatives become 0 first because that can change the ranking, and sorting
// comes before the cut so that the cut drops the lowest scores.
void RepairScores(ScoreData& data, Repairs& repairs) {
    for (size_t i = 0; i < data.scores.size(); ++i)
        NotNegative(data.scores[i].HighScore, "scores[" + std::to_string(i) + "].HighScore", repairs);
    // The strict comparison lets equal neighbours pass: 50, 50, 40 counts as sorted and needs no
    // repair.
    if (!std::is_sorted(data.scores.begin(), data.scores.end(),
                        [](const Score& a, const Score& b) { return a.HighScore > b.HighScore; })) {
        data.SortScore();
        repairs.Note("scores were not highest first, sorted");
    }
    if (static_cast<int>(data.scores.size()) > ScoreData::kMaxScores) {
        repairs.Note("kept the best " + std::to_string(ScoreData::kMaxScores) + " of " +
                     std::to_string(data.scores.size()) + " scores");
        data.scores.resize(ScoreData::kMaxScores);
    }
    for (int k = 0; k < ScoreData::kCountedIds; ++k) {
        MergeItemNumber& counter = data.countItemNumbers[k];
        const std::string where = "countItemNumbers[" + std::to_string(k) + "]";
        // The position decides which item a counter belongs to; a wrong Id is rewritten and the
        // Count stays.
        if (counter.Id != k + ScoreData::kFirstCountedId) {
            repairs.Note(where + ".Id was " + std::to_string(counter.Id) + ", now " +
                         std::to_string(k + ScoreData::kFirstCountedId));
            counter.Id = k + ScoreData::kFirstCountedId;
        }
        NotNegative(counter.Count, where + ".Count", repairs);
    }
    NotNegative(data.tempCurrentScore, "tempCurrentScore", repairs);
}

bool IsToolType(int value) { return value >= 0 && value < Currency::kToolKinds; }

void RepairCurrency(Currency& currency, Repairs& repairs) {
    for (int k = 0; k < Currency::kToolKinds; ++k) {
        Tool& t = currency.tool[k];
        const std::string where = "tool[" + std::to_string(k) + "]";
        // As with the counters, the slot is trusted over the stored type, so the amount stays with
        // its slot.
        if (static_cast<int>(t.Type) != k) {
            repairs.Note(where + ".Type was " + std::to_string(static_cast<int>(t.Type)) + ", now " +
                         std::to_string(k));
            t.Type = static_cast<CurrencyType>(k);
        }
        NotNegative(t.Amount, where + ".Amount", repairs);
    }
    if (!IsToolType(static_cast<int>(currency.currencyType))) {
        repairs.Note("currencyType " + std::to_string(static_cast<int>(currency.currencyType)) +
                     " unknown, now NONE");
        currency.currencyType = CurrencyType::NONE;
    }
    // However many entries are dropped, this makes one note and so counts as one repair.
    const size_t before = currency.tempTools.size();
    std::erase_if(currency.tempTools, [](int t) { return !IsToolType(t); });
    if (currency.tempTools.size() != before)
        repairs.Note("dropped " + std::to_string(before - currency.tempTools.size()) + " unknown tempTools");
    if (currency.tempTools.size() > static_cast<size_t>(Currency::kMaxTempTools)) {
        repairs.Note("kept the first " + std::to_string(Currency::kMaxTempTools) + " of " +
                     std::to_string(currency.tempTools.size()) + " tempTools");
        currency.tempTools.resize(Currency::kMaxTempTools);
    }
    NotNegative(currency.coin, "coin", repairs);
}

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Inside the walls, from the floor up to the top of the screen (an item dropped a moment before the
// snapshot is still above the lid).
bool InContainer(engine::Vector3 p) {
    return std::fabs(p.x) <= ItemSettings::kMaxRadius && p.y >= Layout::kFloorY && p.y <= Layout::kCameraSize;
}

// Bad entries go before the limit is applied, so they take no places: 205 entries with 10 bad ones
// leave 195 and nothing more is cut.
void RepairBoard(ItemStatsData& board, Repairs& repairs) {
    const size_t before = board.itemStats.size();
    std::erase_if(board.itemStats,
                  [](const ItemStat& s) { return s.ItemId < 0 || s.ItemId > kLargestItemId; });
    if (board.itemStats.size() != before)
        repairs.Note("dropped " + std::to_string(before - board.itemStats.size()) +
                     " board items with an id outside 0..10");
    const size_t placed = board.itemStats.size();
    std::erase_if(board.itemStats, [](const ItemStat& s) {
        return !Finite(s.Position) || !Finite(s.Rotation) || !InContainer(s.Position);
    });
    if (board.itemStats.size() != placed)
        repairs.Note("dropped " + std::to_string(placed - board.itemStats.size()) +
                     " board items outside the container or at no finite place");
    if (board.itemStats.size() > static_cast<size_t>(ItemStatsData::kMaxItems)) {
        repairs.Note("kept the first " + std::to_string(ItemStatsData::kMaxItems) + " of " +
                     std::to_string(board.itemStats.size()) + " board items");
        board.itemStats.resize(ItemStatsData::kMaxItems);
    }
}

}  // namespace

int LocalData::Repair() {
    Repairs repairs;
    RepairBoard(itemStatsData, repairs);
    RepairScores(score, repairs);
    // The reader casts whatever integer the file holds to the enumeration, so the value may match
    // no enumerator.
    if (themeStyle != Game::ThemeStyle::Normal && themeStyle != Game::ThemeStyle::Xmas) {
        repairs.Note("themeStyle " + std::to_string(static_cast<int>(themeStyle)) + " unknown, now Normal");
        themeStyle = Game::ThemeStyle::Normal;
    }
    RepairCurrency(currency, repairs);
    return repairs.count();
}

}  // namespace Game
