#pragma once
// JSON form of the saved record: every key is the field name, in declaration order; enumerations as their
// numbers, lists and arrays as JSON arrays, 3-vectors as objects with x, y, z.
//
// Reading never throws: a key that is absent keeps the value of a newly constructed record; a value of
// the wrong kind keeps it too and logs a warning, as does a stock or counter array of the wrong length
// (the missing entries keep their defaults). Value ranges are LocalData::Repair's job.
#include <nlohmann/json.hpp>
#include <string>

#include "game/datas/LocalData.h"
#include "wuxlib/data/BinaryDataManager.h"

namespace Game {

// Reads a saved record's text into `out` (a new record first) and repairs it. The game always writes every
// field, so a text that lacks one, or that needed a warning or a repair to read, is Suspect, with the first
// reason in `reason`; text that is not a JSON object, or nests deeper than any record, is Unreadable.
WUXLib::BinaryDataManager::Verdict ReadLocalData(const std::string& text, LocalData& out,
                                                 std::string& reason);

void to_json(nlohmann::ordered_json& j, const ItemStat& v);
void to_json(nlohmann::ordered_json& j, const ItemStatsData& v);
void to_json(nlohmann::ordered_json& j, const Score& v);
void to_json(nlohmann::ordered_json& j, const MergeItemNumber& v);
void to_json(nlohmann::ordered_json& j, const ScoreData& v);
void to_json(nlohmann::ordered_json& j, const Tool& v);
void to_json(nlohmann::ordered_json& j, const Currency& v);
void to_json(nlohmann::ordered_json& j, const SettingData& v);
void to_json(nlohmann::ordered_json& j, const LocalData& v);

void from_json(const nlohmann::ordered_json& j, ItemStat& v);
void from_json(const nlohmann::ordered_json& j, ItemStatsData& v);
void from_json(const nlohmann::ordered_json& j, Score& v);
void from_json(const nlohmann::ordered_json& j, MergeItemNumber& v);
void from_json(const nlohmann::ordered_json& j, ScoreData& v);
void from_json(const nlohmann::ordered_json& j, Tool& v);
void from_json(const nlohmann::ordered_json& j, Currency& v);
void from_json(const nlohmann::ordered_json& j, SettingData& v);
void from_json(const nlohmann::ordered_json& j, LocalData& v);

}  // namespace Game
