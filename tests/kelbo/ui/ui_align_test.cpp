// Vertical alignment groups: the four strategies on a 1000-high group with children of 100, 200 and 100,
// an inactive child left alone, one child, and no children.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "kelbo/ui/UIVerticalGroup.h"
#include "kelbo/ui/ui_fixture.h"
#include "ui/RectTransform.h"

using namespace Kelbo;

namespace {

// Lays out children of known heights in a 1000-high group and compares the y of their centres,
// measured upwards from the group's centre. Each table row holds a factory rather than a finished
// strategy, because a unique_ptr member would make the row impossible to copy. The fixture gives
// the strategy to a new group and keeps the child transforms in creation order, and the tests then
// call Align themselves.
struct AlignCase {
    const char* name;
    std::function<std::unique_ptr<TAlign>()> make;
    float y0, y1, y2;
};

std::unique_ptr<TAlign> Center(float spacing) {
    auto a = std::make_unique<AlignCenter>();
    a->spacing = spacing;
    return a;
}
std::unique_ptr<TAlign> SpaceBetween(float top, float bottom) {
    auto a = std::make_unique<AlignSpaceBetween>();
    a->paddingTop = top;
    a->paddingBottom = bottom;
    return a;
}

class UIAlignTest : public kelbo_ui_testing::FrameworkTest {
protected:
    UIVerticalGroup* Group(std::unique_ptr<TAlign> align, std::initializer_list<float> heights) {
        auto* go = Element("Group", {300, 1000});
        auto* group = go->AddComponent<UIVerticalGroup>();
        group->alignCmd = std::move(align);
        // The group's image serves as the parent component, which places each child under the
        // group's object.
        for (float h : heights)
            children.push_back(&Element("Child", {100, h}, go->GetComponent<engine::Image>())->transform());
        return group;
    }
    // Indices follow creation order over all Group calls of a test, since the list is never
    // cleared.
    float Y(int i) const { return children[i]->localPosition().y; }
    std::vector<engine::Transform*> children;
};

class UIAlignTable : public UIAlignTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(UIAlignTable, PlacesTheChildrenCentresAndLeavesAnInactiveOneAlone) {
    auto* group = Group(GetParam().make(), {100, 200, 100, 50});
    // The inactive child of 50 takes no space: the other three fill 400 of 1000 and leave 600
    // free.
    children[3]->gameObject().SetActive(false);
    children[3]->SetLocalPosition({7, 123, 0});
    children[1]->SetLocalPosition({40, 0, 0});
    group->Align();
    EXPECT_FLOAT_EQ(Y(0), GetParam().y0);
    EXPECT_FLOAT_EQ(Y(1), GetParam().y1);
    EXPECT_FLOAT_EQ(Y(2), GetParam().y2);
    EXPECT_FLOAT_EQ(children[1]->localPosition().x, 40.0f);  // only y moves
    EXPECT_EQ(children[3]->localPosition(), engine::Vector3(7, 123, 0));
}

// Around puts 150 in all four spaces, so the first centre is 500 - 150 - 50 = 300. Evenly puts 200
// between children and 100 at the ends: 500 - 100 - 50 = 350. Center stacks 400 + 2 * 20 = 440,
// whose top is at 220. SpaceBetween shares 600 - 40 = 560 over two gaps of 280, which puts the
// middle child at 10.
INSTANTIATE_TEST_SUITE_P(
    Strategies, UIAlignTable,
    ::testing::Values(AlignCase{"Around", [] { return std::make_unique<AlignAround>(); }, 300, 0, -300},
                      AlignCase{"Evenly", [] { return std::make_unique<AlignEvenly>(); }, 350, 0, -350},
                      AlignCase{"CenterSpacing20", [] { return Center(20); }, 170, 0, -170},
                      AlignCase{"SpaceBetween10And30", [] { return SpaceBetween(10, 30); }, 440, 10, -420}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIAlignTest, OneChildIsCentredOrPaddedFromTheTop) {
    auto* around = Group(std::make_unique<AlignAround>(), {200});
    around->Align();
    EXPECT_FLOAT_EQ(Y(0), 0);
    around->alignCmd = SpaceBetween(10, 30);
    around->Align();
    // A single child has no gap to share, so only the top padding counts and the bottom padding of
    // 30 has no effect.
    EXPECT_FLOAT_EQ(Y(0), 500 - 100 - 10);
}

TEST_F(UIAlignTest, NoActiveChildrenPlacesNothingAndLogsWhenAsked) {
    auto* group = Group(std::make_unique<AlignEvenly>(), {100});
    children[0]->gameObject().SetActive(false);
    children[0]->SetLocalPosition({0, 55, 0});
    group->alignCmd->logging = true;
    // With no active child the free height is divided by zero, which in floating point gives
    // infinity. No child receives that value, so the inactive one keeps its 55.
    group->Align();
    EXPECT_FLOAT_EQ(children[0]->localPosition().y, 55);
    EXPECT_TRUE(log->Contains("AlignByDetail spacing: inf, paddingTop: inf, paddingBottom: inf"));
}

}  // namespace
