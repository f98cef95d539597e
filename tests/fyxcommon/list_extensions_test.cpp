/*
 * Checks random helpers for lists: a generator kept per thread, an in-place shuffle, draws of
 * several elements with an option for count and ignored values, and tests for shared members. As
 * the results are random, the tests check what holds for any outcome, such as the set of elements
 * or the range of a value, and repeat the call where one lucky draw could hide an error.
 */
#include "fyxcommon/common/extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using FyxCommon::ListExtensions;
using FyxCommon::RandomOption;
using FyxCommon::ThreadSafeRandom;

namespace {

TEST(ThreadSafeRandomTest, SeedRuleWrapsAndEachThreadHasItsOwn) {
    // The rule is first x 31 + second, here 10 x 31 + 1 = 311. The next line repeats it in
    // unsigned arithmetic, where overflow wraps by definition instead of being undefined as it is
    // for signed integers.
    EXPECT_EQ(ThreadSafeRandom::Seed(10, 1), 311);
    EXPECT_EQ(ThreadSafeRandom::Seed(0x7fffffff, 2), static_cast<int32_t>(0x7fffffffu * 31u + 2u));
    auto* mine = &ThreadSafeRandom::ThisThreadsRandom();
    EXPECT_EQ(mine, &ThreadSafeRandom::ThisThreadsRandom());
    ThreadSafeRandom::Generator* theirs = nullptr;
    // The other thread has ended after join, so its pointer is compared but not dereferenced.
    std::thread([&] { theirs = &ThreadSafeRandom::ThisThreadsRandom(); }).join();
    EXPECT_NE(mine, theirs);
    auto& g = ThreadSafeRandom::ThisThreadsRandom();
    EXPECT_EQ(g.Next(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // The upper bound is exclusive, so 4 is not a possible result; equal bounds, as above,
        // give that bound.
        const int v = g.Next(2, 4);
        EXPECT_TRUE(v == 2 || v == 3);
    }
}

TEST(ListExtensionsTest, ShuffleKeepsTheElements) {
    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20; ++i) {
        ListExtensions::Shuffle(list);
        auto sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        orders.insert(list);
    }
    // Eight elements have 40320 orders, so 20 shuffles giving ten or fewer distinct ones would
    // point to a shuffle that barely moves anything.
    EXPECT_GT(orders.size(), 10u);
    std::vector<int> one = {9};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(ListExtensionsTest, SeveralDistinctDraws) {
    const std::vector<char> distinct = {'a', 'b', 'c', 'd'};
    RandomOption<char> all(4, {});
    auto results = ListExtensions::Random(distinct, &all);
    std::vector<int> indexes;
    for (auto& r : results) {
        EXPECT_EQ(distinct[static_cast<size_t>(r.Index)], r.Value);
        indexes.push_back(r.Index);
    }
    std::sort(indexes.begin(), indexes.end());
    // Drawing all four gives every index once, so an element is not drawn twice.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3}));

    const std::vector<char> repeated = {'x', 'y', 'x'};
    RandomOption<char> three(3, {});
    int xAtZero = 0;
    for (auto& r : ListExtensions::Random(repeated, &three))
        if (r.Value == 'x') xAtZero += r.Index == 0;
    EXPECT_EQ(xAtZero, 2);  // both copies report the first occurrence

    RandomOption<char> ignoreX('x');
    // Without the filter a draw would give 'x' two times in three, so 20 repeats make a chance
    // pass very unlikely.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExtensions::Random(repeated, &ignoreX)[0].Value, 'y');
    const RandomOption<char>* missing = nullptr;  // the default option: one draw
    EXPECT_EQ(ListExtensions::Random(repeated, missing).size(), 1u);
    RandomOption<char> none(0, {});
    EXPECT_TRUE(ListExtensions::Random(repeated, &none).empty());

    RandomOption<char> four(4, {});
    try {
        ListExtensions::Random(repeated, &four);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Count random must be greater than list!");
    }
    // A count of 2 fits the list of three, but ignoring 'x' leaves a single candidate. Running out
    // while drawing is a different error from asking for more than the list holds.
    RandomOption<char> twoWithoutX(2, {'x'});
    EXPECT_THROW(ListExtensions::Random(repeated, &twoWithoutX), std::out_of_range);
    EXPECT_THROW(ListExtensions::Random(std::vector<int>{}), std::out_of_range);
}

TEST(ListExtensionsTest, MembershipHelpers) {
    struct Case {
        const char* what;
        bool got, expected;
    };
    const std::vector<Case> contains = {
        {"one shared", ListExtensions::Contains<int>({1, 2}, {2, 3}), true},
        {"none shared", ListExtensions::Contains<int>({1, 2}, {3}), false},
        {"empty list", ListExtensions::Contains<int>({}, {1}), false},
    };
    for (auto& c : contains) EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(ListExtensions::FindSame<int>({1, 2, 3}, {2, 3}, 2), 3);
    // The one shared value is ignored, and the result is then the type's default; for int, 0 can
    // thus also mean that nothing was found.
    EXPECT_EQ(ListExtensions::FindSame<int>({1, 2}, {2}, std::vector<int>{2}), 0);
    // Both values are shared, and the first list's order decides which one is returned.
    EXPECT_EQ(ListExtensions::FindSame<std::string>({"a", "b"}, {"b", "a"}, std::vector<std::string>{}), "a");
}

}  // namespace
