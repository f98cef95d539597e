/*
 * Turns the record into JSON and back, and judges how intact a saved text was. Reading runs from
 * from_json through Field to the Take overload for the field's type, and for nested records Take
 * calls from_json again. A value that does not fit is left out or capped with a warning, while
 * reading goes on. ReadLocalData compares the shared warning counter before and after, adds the
 * repairs, and checks the text against the record as it would be written now.
 */
#include "game/datas/LocalDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "core/Log.h"
#include "wuxlib/data/JsonTool.h"

namespace Game {

namespace {

using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float, so the file says 5.25 and not 5.25000000001.
Json FloatJson(float value) {
    // JSON has no number for infinity or NaN. The null reads back as NaN, and the repair then
    // drops that board item.
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    // Json stores numbers as double, and widening 0.1f directly would print 0.10000000149011612;
    // going through the text gives 0.1.
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

Json VectorJson(engine::Vector3 v) {
    return Json{{"x", FloatJson(v.x)}, {"y", FloatJson(v.y)}, {"z", FloatJson(v.z)}};
}

int gWarnings = 0;  // warnings of the reader so far, so that a load can tell whether it met any

void Warn(const std::string& what) {
    ++gWarnings;
    engine::Log::Warning("saved record: " + what);
}

// Take(value, out): stores the value when it is of out's kind and fits, else leaves out alone and says no.
bool Take(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

// A whole number beyond the int limits is capped there, as the game's counters stop there.
bool Take(const Json& v, int& out) {
    using Limits = std::numeric_limits<int>;
    // Refuses 5.0 as well as 5.5, because the parser stores both as floating point.
    if (!v.is_number_integer()) return false;
    // The library keeps non-negative parsed integers as unsigned, so each sign is compared in its
    // own type; a huge unsigned value read as int64_t could turn negative. Example: 3000000000 is
    // above the limit and becomes 2147483647.
    const bool above = v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(Limits::max())
                                              : v.get<int64_t>() > Limits::max();
    const bool below = !v.is_number_unsigned() && v.get<int64_t>() < Limits::min();
    if (above || below) {
        out = above ? Limits::max() : Limits::min();
        // Capping still returns true, but the warning alone is enough to make ReadLocalData call
        // the record Suspect.
        Warn(v.dump() + " is beyond the int limits; capped at " + std::to_string(out));
        return true;
    }
    out = static_cast<int>(v.get<int64_t>());
    return true;
}

bool Take(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double x = v.get<double>();
    // Checked before the cast, since converting a double beyond the float range is undefined; 1e39
    // is refused here.
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(x);
    return true;
}

bool Take(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

template <class E>
requires std::is_enum_v<E>
bool Take(const Json& v, E& out) {
    int raw = 0;
    if (!Take(v, raw)) return false;
    out = static_cast<E>(raw);  // out-of-range values are LocalData::Repair's
    return true;
}

template <class T>
void Field(const Json& j, const char* key, T& out);

// A coordinate that is absent, null or no float leaves the point unknown (NaN): a board item there is
// dropped by the repair rather than moved to the origin.
bool Take(const Json& v, engine::Vector3& out) {
    if (!v.is_object()) return false;
    auto coordinate = [&v](const char* key) {
        float f = std::numeric_limits<float>::quiet_NaN();
        auto it = v.find(key);
        if (it != v.end() && !Take(*it, f)) f = std::numeric_limits<float>::quiet_NaN();
        return f;
    };
    out = {coordinate("x"), coordinate("y"), coordinate("z")};
    return true;
}

// Records: any object; its own fields are read one by one.
template <class T>
requires std::is_class_v<T>
bool Take(const Json& v, T& out) {
    if (!v.is_object()) return false;
    // Strings and vectors are classes too, but overload resolution prefers their own Take.
    // from_json is found through the namespace of the record's type.
    from_json(v, out);
    return true;
}

template <class T>
bool Take(const Json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    // Cleared only once the value is known to be an array, so a value of the wrong kind leaves the
    // list alone. Bad entries close up: [1, "x", 3] read as integers gives 1, 3 and one warning.
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        T item{};
        if (Take(v[i], item))
            out.push_back(std::move(item));
        else
            Warn("skipped entry " + std::to_string(i) + " of a list: it is " + v[i].type_name());
    }
    return true;
}

template <class T, size_t N>
bool Take(const Json& v, std::array<T, N>& out) {
    if (!v.is_array()) return false;
    if (v.size() != N)
        Warn("an array of " + std::to_string(N) + " entries has " + std::to_string(v.size()) +
             (v.size() < N ? "; the missing ones keep their defaults" : "; the extra ones are dropped"));
    // Unlike in a list, positions are kept, because the index has a meaning in these arrays. With
    // three tools stored, slots 0 to 2 are read and slot 3 keeps its type and zero amount.
    for (size_t i = 0; i < N && i < v.size(); ++i)
        if (!Take(v[i], out[i])) Warn("entry " + std::to_string(i) + " of an array is " + v[i].type_name());
    return true;
}

template <class T>
void Field(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    // Silent on purpose of the split: an absent key gives no warning here and is found later by
    // FirstMissingField.
    if (it == j.end() || it->is_null()) return;
    if (!Take(*it, out))
        Warn(std::string(key) + " holds " + it->type_name() + " of the wrong kind; default kept");
}

int Number(CurrencyType t) { return static_cast<int>(t); }

// The first field that `written` (the record as the game writes it) holds and `stored` lacks, as a path.
std::string FirstMissingField(const Json& stored, const Json& written, const std::string& path) {
    // Keys that only `stored` has are ignored. A currency object without its coin yields
    // "currency.coin".
    if (written.is_object()) {
        for (auto it = written.begin(); it != written.end(); ++it) {
            const std::string at = path.empty() ? it.key() : path + "." + it.key();
            // Has to come before stored[...] below, as operator[] on a const object requires the
            // key to exist.
            if (!stored.is_object() || !stored.contains(it.key())) return at;
            std::string missing = FirstMissingField(stored[it.key()], it.value(), at);
            if (!missing.empty()) return missing;
        }
    } else if (written.is_array() && stored.is_array()) {
        // Only the common length is compared, since skipped or repaired entries can make the
        // lengths differ. Entries of one list share the same keys, so a shifted index still
        // compares like with like.
        for (size_t i = 0; i < written.size() && i < stored.size(); ++i) {
            std::string missing =
                FirstMissingField(stored[i], written[i], path + "[" + std::to_string(i) + "]");
            if (!missing.empty()) return missing;
        }
    }
    return {};
}

}  // namespace

WUXLib::BinaryDataManager::Verdict ReadLocalData(const std::string& text, LocalData& out,
                                                 std::string& reason) {
    using Verdict = WUXLib::BinaryDataManager::Verdict;
    // Starts from the defaults, so nothing from earlier use of `out` shows through where the text
    // lacks a field; for an Unreadable text the caller is left with these defaults.
    out = LocalData();
    Json j;
    if (!WUXLib::JsonTool::ParseRecord(text, j, reason)) return Verdict::Unreadable;
    // The counter runs on across loads, so only the difference belongs to this text.
    const int warningsBefore = gWarnings;
    from_json(j, out);
    const int warnings = gWarnings - warningsBefore;
    const int repairs = out.Repair();
    // Json(out) writes the record just read, so its keys are the ones a complete file has. This
    // comes before the count of repairs, so a missing field is the reason given when both apply.
    const std::string missing = FirstMissingField(j, Json(out), "");
    if (!missing.empty()) {
        reason = "no " + missing;
        return Verdict::Suspect;
    }
    if (warnings + repairs > 0) {
        reason = std::to_string(warnings + repairs) + " values needed repairs";
        // `out` still holds the repaired values, so its scores and counters can be carried over to
        // a backup.
        return Verdict::Suspect;
    }
    return Verdict::Whole;
}

void to_json(Json& j, const ItemStat& v) {
    j = Json{{"Id", v.Id},
             {"ItemId", v.ItemId},
             {"Position", VectorJson(v.Position)},
             {"Rotation", VectorJson(v.Rotation)}};
}
// Keys have to be spelled as in to_json above: a key the reader does not ask for is passed over
// without a warning.
void from_json(const Json& j, ItemStat& v) {
    Field(j, "Id", v.Id);
    Field(j, "ItemId", v.ItemId);
    Field(j, "Position", v.Position);
    Field(j, "Rotation", v.Rotation);
}

// The inner pair starts with a string, so the library builds an object with one key and not an
// array.
void to_json(Json& j, const ItemStatsData& v) { j = Json{{"itemStats", v.itemStats}}; }
void from_json(const Json& j, ItemStatsData& v) { Field(j, "itemStats", v.itemStats); }

void to_json(Json& j, const Score& v) { j = Json{{"HighScore", v.HighScore}, {"ScoreDay", v.ScoreDay}}; }
void from_json(const Json& j, Score& v) {
    Field(j, "HighScore", v.HighScore);
    Field(j, "ScoreDay", v.ScoreDay);
}

void to_json(Json& j, const MergeItemNumber& v) { j = Json{{"Id", v.Id}, {"Count", v.Count}}; }
void from_json(const Json& j, MergeItemNumber& v) {
    Field(j, "Id", v.Id);
    Field(j, "Count", v.Count);
}

void to_json(Json& j, const ScoreData& v) {
    j = Json{{"scores", v.scores},
             {"countItemNumbers", v.countItemNumbers},
             {"tempCurrentScore", v.tempCurrentScore}};
}
void from_json(const Json& j, ScoreData& v) {
    Field(j, "scores", v.scores);
    Field(j, "countItemNumbers", v.countItemNumbers);
    Field(j, "tempCurrentScore", v.tempCurrentScore);
}

// Type is saved as its number, so renumbering CurrencyType would change what existing files mean.
void to_json(Json& j, const Tool& v) { j = Json{{"Amount", v.Amount}, {"Type", Number(v.Type)}}; }
void from_json(const Json& j, Tool& v) {
    Field(j, "Amount", v.Amount);
    Field(j, "Type", v.Type);
}

// _unstored is left out: it is scratch space for GetCurrentTool and not part of the stock.
void to_json(Json& j, const Currency& v) {
    j = Json{{"tool", v.tool},
             {"currencyType", Number(v.currencyType)},
             {"tempTools", v.tempTools},
             {"coin", v.coin}};
}
void from_json(const Json& j, Currency& v) {
    Field(j, "tool", v.tool);
    Field(j, "currencyType", v.currencyType);
    Field(j, "tempTools", v.tempTools);
    Field(j, "coin", v.coin);
}

void to_json(Json& j, const SettingData& v) {
    j = Json{{"IsMusic", v.IsMusic}, {"IsSound", v.IsSound}, {"IsVibrate", v.IsVibrate}};
}
// Only JSON true and false are taken; a 1 gives a warning and the setting keeps its default.
void from_json(const Json& j, SettingData& v) {
    Field(j, "IsMusic", v.IsMusic);
    Field(j, "IsSound", v.IsSound);
    Field(j, "IsVibrate", v.IsVibrate);
}

// A key added here, or in a nested to_json, is from then on demanded by ReadLocalData: a file
// without it comes back Suspect, even if its other values are fine.
void to_json(Json& j, const LocalData& v) {
    j = Json{{"itemStatsData", v.itemStatsData},
             {"score", v.score},
             {"themeStyle", static_cast<int>(v.themeStyle)},
             {"currency", v.currency},
             {"settingData", v.settingData},
             {"isFirstPlay", v.isFirstPlay}};
}
void from_json(const Json& j, LocalData& v) {
    // Field looks keys up by name, which only makes sense on an object, so another kind of root is
    // turned away here.
    if (!j.is_object()) {
        Warn(std::string("the record is ") + j.type_name() + ", not an object; defaults kept");
        return;
    }
    Field(j, "itemStatsData", v.itemStatsData);
    Field(j, "score", v.score);
    Field(j, "themeStyle", v.themeStyle);
    Field(j, "currency", v.currency);
    Field(j, "settingData", v.settingData);
    Field(j, "isFirstPlay", v.isFirstPlay);
}

}  // namespace Game
