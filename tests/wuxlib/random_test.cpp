/*
 * Checks the random helpers in two ways. Rules with exact answers, such as which index a given
 * draw selects, are tested with fixed draws; the random calls are repeated many times and judged
 * by range, coverage or rough frequency. The no-repeat bag is checked over whole cycles, since
 * only the content of a cycle is certain, not its order. A short test of ForEach closes the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Random.h"
#include "support/Fixture.h"
#include "wuxlib/common/Extensions.h"
#include "wuxlib/common/RandomMaster.h"
#include "wuxlib/common/RandomNoRepeat.h"

using WUXLib::RandomMaster;
using WUXLib::RandomNoRepeat;

namespace {

using RandomTest = testing_support::EngineTest;

TEST(RandomRuleTest, WeightedIndexBoundaries) {
    // The running sums are 12, 25, 50, 75 and 100. The list form picks the first sum that is at
    // least the draw, so 12 gives index 0 and 12.5 gives 1.
    const std::vector<float> spawner = {12, 13, 25, 25, 25};
    const std::vector<float> half = {25, 25};
    const std::vector<float> pair = {50, 50};
    // The span form picks the first sum greater than the draw: with sums 50 and 100, a draw of 50
    // gives 1 where the list form gives 0. A draw of 100 passes both and gives 2, which is the
    // length and not a valid index.
    const std::array<float, 2> pairArray = {50, 50};
    struct Case {
        const char* what;
        int got, expected;
    };
    const std::vector<Case> cases = {
        {"list: draw on the first sum", RandomMaster::IndexForDraw(spawner, 12), 0},
        {"list: just past it", RandomMaster::IndexForDraw(spawner, 12.5f), 1},
        {"list: zero", RandomMaster::IndexForDraw(spawner, 0), 0},
        {"list: the total", RandomMaster::IndexForDraw(spawner, 100), 4},
        {"list: empty gives its count", RandomMaster::IndexForDraw(std::vector<float>{}, 30), 0},
        {"list: short weights give Count", RandomMaster::IndexForDraw(half, 70), 2},
        {"list: draw on a bound goes low", RandomMaster::IndexForDraw(pair, 50), 0},
        {"array: draw on a bound goes high",
         RandomMaster::IndexForDraw(std::span<const float>(pairArray), 50), 1},
        {"array: the total gives Length", RandomMaster::IndexForDraw(std::span<const float>(pairArray), 100),
         2},
        {"array: zero", RandomMaster::IndexForDraw(std::span<const float>(pairArray), 0), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(RandomTest, RatesAndWeightsOverManyDraws) {
    int never = 0, always = 0;
    std::map<int, int> hits;
    for (int i = 0; i < 4000; ++i) {
        // The bool result adds 0 or 1, so the sums count the successes.
        never += RandomMaster::RandomRate(0.0f);
        always += RandomMaster::RandomRate(100.0f);
        ++hits[RandomMaster::RandomRate(std::vector<float>{12, 13, 25, 25, 25})];
    }
    EXPECT_EQ(never, 0);
    EXPECT_GE(always, 3999);  // false only for a draw of exactly 100
    for (auto& [index, count] : hits) {
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 4);
    }
    // The expected count is 4000 * 0.12 = 480 with a standard deviation near 21, so the margin of
    // 120 makes a chance failure very unlikely.
    EXPECT_NEAR(hits[0], 480, 120);   // 12 %
    EXPECT_NEAR(hits[4], 1000, 150);  // 25 %
}

TEST_F(RandomTest, RangeExceptAvoidsExclusionsAndRefusesImpossibleRanges) {
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive: 0 to 4, less 1 and 3, leaves 0, 2 and 4.
        const int v = RandomMaster::RandomRangeExcept(0, 5, {1, 3});
        EXPECT_TRUE(v == 0 || v == 2 || v == 4) << v;
    }
    // The 7 lies outside the range and must not count as an exclusion. Counting it would make
    // three exclusions for three values and refuse a range that still has 2.
    EXPECT_EQ(RandomMaster::RandomRangeExcept(0, 3, {0, 1, 7}), 2);
    EXPECT_THROW(RandomMaster::RandomRangeExcept(0, 3, {0, 1, 2}), std::invalid_argument);
    EXPECT_THROW(RandomMaster::RandomRangeExcept(4, 4, {}), std::invalid_argument);
    EXPECT_THROW(RandomMaster::RandomRangeExcept(5, 1, {}), std::invalid_argument);
}

TEST_F(RandomTest, RandomInList) {
    // Empty input differs by type: a vector gives a default value, while an array or a span
    // throws.
    EXPECT_EQ(RandomMaster::RandomInList(std::vector<int>{}), 0);
    EXPECT_EQ(RandomMaster::RandomInList(std::vector<std::string>{}), "");
    EXPECT_THROW(RandomMaster::RandomInList(std::array<int, 0>{}), std::out_of_range);
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[RandomMaster::RandomInList(std::vector<int>{4, 5, 6})];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(RandomMaster::RandomInList(std::array<int, 1>{9}), 9);
    // An array whose length is known only at run time.
    const std::vector<int> source = {7, 8};
    EXPECT_THROW(RandomMaster::RandomInList(std::span<const int>(source.data(), 0)), std::out_of_range);
    std::map<int, int> picked;
    for (int i = 0; i < 200; ++i) ++picked[RandomMaster::RandomInList(std::span<const int>(source))];
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(RandomTest, NoRepeatHandsOutEveryValueOncePerCycle) {
    // The repeated c counts as two entries, so a cycle is four draws long.
    RandomNoRepeat<std::string> bag(std::vector<std::string>{"a", "b", "c", "c"});
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::vector<std::string> got;
        for (int i = 0; i < 4; ++i) got.push_back(bag.Random());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "c"})) << cycle;
        // The fourth draw leaves the working list empty; it is filled again only by a later draw.
        EXPECT_TRUE(bag.ListTemp().empty());
    }
    // With one value left to draw the result is certain, and the full list of four stays as it
    // was.
    bag.SetListTemp({"b"});
    EXPECT_EQ(bag.Random(), "b");
    EXPECT_EQ(bag.listRandom.size(), 4u);

    RandomNoRepeat<int> empty(std::vector<int>{});
    EXPECT_THROW(empty.Random(), std::logic_error);
}

TEST(ExtensionsTest, ForEachWalksInOrderAndPassesFailuresOn) {
    std::vector<int> seen;
    WUXLib::Extensions::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
    EXPECT_THROW(WUXLib::Extensions::ForEach(std::vector<int>{1}, [](int) { throw std::runtime_error("x"); }),
                 std::runtime_error);
}

}  // namespace
