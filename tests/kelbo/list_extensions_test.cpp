/*
 * Checks the list helpers on null, empty and filled vectors, and the adapter that lets a
 * range-based for loop walk an enumerator. The adapter keeps no position of its own: all walks
 * advance the one enumerator, so its state carries over from one loop to the next.
 */
#include "kelbo/common/extensions/ListExtensions.h"

#include "kelbo/common/extensions/EnumeratorExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using Kelbo::ListExtensions;

namespace {

TEST(KelboListExtensionsTest, NullEmptyCloneAndSwap) {
    std::vector<int>* missing = nullptr;
    std::vector<int> empty, list = {1, 2, 3};
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&list));

    auto shared = std::make_shared<int>(7);
    std::vector<std::shared_ptr<int>> owners = {shared};
    auto copy = ListExtensions::Clone(owners);
    EXPECT_EQ(copy[0], shared);  // the elements are shared, the list is new
    copy.push_back(nullptr);
    EXPECT_EQ(owners.size(), 1u);

    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // For three elements the valid indexes are 0 to 2, so 3 is the first one rejected.
    EXPECT_THROW(ListExtensions::Swap(list, 0, 3), std::out_of_range);
}

// Counts 1, 2, 3 and says how far it got.
class CountToThree : public Kelbo::IEnumerator<int> {
public:
    // Starts before the first element, as the increment comes before the comparison: the first
    // call moves 0 to 1 and returns true. Once past 3 it keeps returning false.
    bool MoveNext() override { return ++current_ <= 3; }
    const int& Current() const override { return current_; }

private:
    int current_ = 0;
};

TEST(KelboEnumeratorExtensionsTest, EveryWalkSharesTheOneEnumerator) {
    CountToThree counter;
    auto sequence = Kelbo::EnumeratorExtensions::ToEnumerable(counter);
    std::vector<int> first;
    for (int v : sequence) {
        first.push_back(v);
        if (v == 2) break;
    }
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    // The break left the counter at 2, so starting this walk moves it to 3 and yields that one
    // value. The third walk starts beyond the end and is empty.
    std::vector<int> second(sequence.begin(), sequence.end());  // goes on where the first stopped
    EXPECT_EQ(second, std::vector<int>{3});
    std::vector<int> third(sequence.begin(), sequence.end());
    EXPECT_TRUE(third.empty());
}

}  // namespace
