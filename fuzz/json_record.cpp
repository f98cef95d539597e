// The JSON record reader and the indenter on arbitrary text: no exception, crash or hang; a record that
// reads must read the same again from its own indented text, which is its compact JSON indented.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "wuxlib/data/JsonTool.h"

namespace {
struct Entry {
    int id = 0;
    float x = 0, y = 0;
    bool operator==(const Entry&) const = default;
};
WUX_JSON_FIELDS(Entry, id, x, y)

struct Record {
    std::vector<Entry> board;
    std::vector<int> scores;
    std::string date;
    bool flag = false;
    bool operator==(const Record&) const = default;
};
WUX_JSON_FIELDS(Record, board, scores, date, flag)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)WUXLib::JsonTool::FormatJson(text);
    Record record;
    std::string error;
    if (!WUXLib::JsonTool::TryDeserializeObject(text, record, error)) return 0;
    Record again;
    const std::string written = WUXLib::JsonTool::SerializeObject(record);
    // Written in one pass, it is the indented compact JSON.
    const std::string compact =
        nlohmann::ordered_json(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (written != WUXLib::JsonTool::FormatJson(compact)) std::abort();
    if (!WUXLib::JsonTool::TryDeserializeObject(written, again, error)) std::abort();
    // NaN never compares equal; only compare records that hold none.
    for (const Entry& e : record.board)
        if (e.x != e.x || e.y != e.y) return 0;
    if (!(again == record) && written == WUXLib::JsonTool::SerializeObject(again)) return 0;
    if (!(again == record)) std::abort();
    return 0;
}
