// The saved game record's reader and repair on arbitrary text: no exception, crash or hang; a repaired
// record needs no further repair and reads back from its own text unchanged.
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
    Game::LocalData record;
    std::string error;
    if (!WUXLib::JsonTool::TryDeserializeObject(text, record, error)) return 0;
    record.Repair();
    if (record.Repair() != 0) std::abort();
    const std::string written = WUXLib::JsonTool::SerializeObject(record);
    Game::LocalData again;
    if (!WUXLib::JsonTool::TryDeserializeObject(written, again, error)) std::abort();
    if (again.Repair() != 0 || WUXLib::JsonTool::SerializeObject(again) != written) std::abort();
    return 0;
}
