// The saved game record's reader and repair on arbitrary text: no exception, crash or hang; a repaired
// record needs no further repair, its text is its compact JSON indented, and it reads back whole and
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "game/datas/LocalDataJson.h"
#include "wuxlib/data/JsonTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetLevel(engine::LogLevel::None);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Verdict = WUXLib::BinaryDataManager::Verdict;
    Game::LocalData record;
    std::string reason;
    if (Game::ReadLocalData(std::string(text), record, reason) == Verdict::Unreadable) return 0;
    if (record.Repair() != 0) std::abort();
    const std::string written = WUXLib::JsonTool::SerializeObject(record);
    nlohmann::ordered_json compact;
    Game::to_json(compact, record);
    if (written != WUXLib::JsonTool::FormatJson(compact.dump())) std::abort();  // one pass, same text
    Game::LocalData again;
    if (Game::ReadLocalData(written, again, reason) != Verdict::Whole) std::abort();
    if (WUXLib::JsonTool::SerializeObject(again) != written) std::abort();
    return 0;
}
