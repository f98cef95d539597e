// Configuration from outside: the size cap of the whole-file read and the JSON parse's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "save/ConfigFile.h"
#include "save/JsonDepth.h"
#include "support/TempDir.h"

namespace {

// Valid JSON of exactly `bytes` bytes.
std::string JsonOfSize(size_t bytes) { return "[" + std::string(bytes - 2, ' ') + "]"; }

// The cap is inclusive: a file of exactly kMaxConfigFileBytes comes back whole, and the next size
// up gives no text at all rather than a shortened one.
TEST(ConfigFileTest, AFileUpToTheCapIsReadAndOneByteMoreIsRefusedNamingTheFile) {
    const testing_support::TempDir dir;
    const auto file = dir.path() / "settings.json";
    std::string error;
    std::ofstream(file, std::ios::binary) << JsonOfSize(engine::kMaxConfigFileBytes);
    const auto text = engine::ReadConfigText(file, error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(text->size(), engine::kMaxConfigFileBytes);

    // Truncating reuses the same path, so the size is the only thing that differs from the
    // accepted read.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << JsonOfSize(engine::kMaxConfigFileBytes + 1);
    EXPECT_FALSE(engine::ReadConfigText(file, error));
    // rfind with position 0 matches only at the start, so the message must open with the full
    // path.
    EXPECT_EQ(error.rfind(file.string() + ": cannot be read (larger than", 0), 0u) << error;

    EXPECT_FALSE(engine::ReadConfigText(dir.path() / "absent.json", error));
    EXPECT_NE(error.find("absent.json: cannot be read (there is no such file)"), std::string::npos) << error;
}

TEST(ConfigFileTest, ParsingRefusesTooDeepAndBrokenTextsWithAReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // empty: parsed
    };
    const int limit = engine::kMaxJsonDepth;
    // The depth limit is inclusive. The wording "deeper than 128" is spelled out, so changing
    // kMaxJsonDepth means changing this text too. The row with 1000 brackets inside a string
    // parses because only brackets outside strings nest.
    const Case cases[] = {
        {"at the depth limit", std::string(limit, '[') + std::string(limit, ']'), ""},
        {"one level deeper", std::string(limit + 1, '[') + std::string(limit + 1, ']'),
         "nested deeper than 128"},
        {"deep brackets inside a text count for nothing", "{\"a\": \"" + std::string(1000, '[') + "\"}", ""},
        {"broken, with where it stopped", "{\"a\": [1, }", "not JSON: [json.exception.parse_error"},
        {"empty", "", "not JSON"},
        {"two values", "{} {}", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json out;
        std::string error;
        // ParseJson must return true exactly for the rows whose reason is empty; the others must
        // also explain themselves with a message that begins with the reason.
        EXPECT_EQ(engine::ParseJson(c.text, out, error), *c.reason == '\0');
        if (*c.reason) {
            EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        }
    }
}

}  // namespace
