/*
 * Checks that JsonDepthWithin tells whether a text's brackets nest no deeper than a limit, with
 * each table row run as a test of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "save/JsonDepth.h"

namespace {

// Puts `levels` opening brackets before `inner` and as many closing ones after it, so Nested(2,
// '[', ']', "1") is [[1]].
std::string Nested(int levels, char open, char close, std::string_view inner = "") {
    return std::string(levels, open) + std::string(inner) + std::string(levels, close);
}

struct DepthCase {
    const char* name;
    std::string text;
    int limit;
    bool within;
};

class JsonDepthTest : public testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepthTest, CountsOnlyBracketsOutsideTexts) {
    EXPECT_EQ(engine::JsonDepthWithin(GetParam().text, GetParam().limit), GetParam().within);
}

// Objects and arrays share one count: {"a":[{"b":[1]}]} opens four levels, and one more bracket
// exceeds 4. In EscapedBackslashEndsText the second quote really closes the string, so the
// brackets after it count and reach depth 3 against a limit of 2.
INSTANTIATE_TEST_SUITE_P(Cases, JsonDepthTest,
                         testing::Values(DepthCase{"AtTheLimit", Nested(4, '[', ']'), 4, true},
                                         DepthCase{"OneOver", Nested(5, '[', ']'), 4, false},
                                         DepthCase{"MixedKinds", R"({"a":[{"b":[1]}]})", 4, true},
                                         DepthCase{"MixedKindsOver", R"({"a":[{"b":[[1]]}]})", 4, false},
                                         DepthCase{"SiblingsDoNotAdd", "[[1],[2],[3],[4],[5]]", 2, true},
                                         DepthCase{"BracketsInsideText", R"(["[[[[[[[["])", 1, true},
                                         DepthCase{"EscapedQuoteKeepsText", R"(["\"[[[[[["])", 1, true},
                                         DepthCase{"EscapedBackslashEndsText", R"(["\\",[[1]]])", 2, false},
                                         DepthCase{"HundredThousandLevels", Nested(100000, '[', ']', "1"),
                                                   engine::kMaxJsonDepth, false},
                                         DepthCase{"Empty", "", 1, true}),
                         [](const testing::TestParamInfo<DepthCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // case names carry no spaces.
                             return std::string(info.param.name);
                         });

}  // namespace
