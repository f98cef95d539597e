// The grid layout in both directions: anchors, centring of the last line, offsets, the container's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "support/Fixture.h"
#include "ui/RectTransform.h"
#include "wuxlib/common/GridControlSize.h"

namespace {

// transform() gives the base type. The cast succeeds because the objects here are created with a
// RectTransform; for a plain object it would return null.
engine::RectTransform* RT(engine::GameObject* go) {
    return dynamic_cast<engine::RectTransform*>(&go->transform());
}

// A grid of 100 x 100 items inside a 1000 x 1000 parent, so half an item equals 0.05 in anchor
// units.
class GridTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Test");
        auto* parentGo = engine::GameObject::Create<engine::RectTransform>("List");
        RT(parentGo)->SetSizeDelta({1000, 1000});
        auto* go = engine::GameObject::Create<engine::RectTransform>("Grid", &parentGo->transform());
        grid = go->AddComponent<GridControlSize>();
        grid->mainParent = RT(parentGo);
        grid->heightItem = 100;
        grid->widthItem = 100;
    }
    // Creation order is sibling order, and so the order in which the grid hands out places.
    std::vector<engine::RectTransform*> Children(int n) {
        std::vector<engine::RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(RT(engine::GameObject::Create<engine::RectTransform>("Item" + std::to_string(i),
                                                                               &grid->transform())));
        return out;
    }
    // Vertical rows of three with anchorsLeft 0.2: marginAnchor 0.15 + 50 / (1000 - 0).
    void RowsOfThree() {
        grid->isVertical = true;
        grid->numberOfItemInRow = 3;
        grid->marginAnchor = 0.15f;
        grid->widthOfContent = 0;
    }
    GridControlSize* grid = nullptr;
};

struct LastRowCase {
    std::string name;
    int children;
    bool centre;
    // Expected anchors of the last row from left to right; the length also says how many items
    // that row holds.
    std::vector<float> lastRowX;
};
class GridLastRow : public GridTest, public testing::WithParamInterface<LastRowCase> {};

// With a left anchor of 0.2 the row spans 0.2 to 0.8, and three items leave two gaps of (1 - 2 *
// 0.2) / 2 = 0.3. Centring moves a short row around 0.5: two items stand at 0.5 - 0.15 and 0.5 +
// 0.15.
TEST_P(GridLastRow, AnchorsTheLastRowLeftOrCentred) {
    const auto& c = GetParam();
    RowsOfThree();
    grid->isAlignmentCenter = c.centre;
    auto items = Children(c.children);
    grid->ResetAllItems();
    EXPECT_NEAR(grid->anchorsLeft, 0.2f, 1e-5f);
    EXPECT_NEAR(grid->anchorsSpace, 0.3f, 1e-5f);
    EXPECT_NEAR(items[0]->anchorMin().x, 0.2f, 1e-5f);
    EXPECT_NEAR(items[2]->anchorMin().x, 0.8f, 1e-5f);
    // Index of the first item in the last row: 7 children with one expected value give 6.
    const size_t first = items.size() - c.lastRowX.size();
    for (size_t i = 0; i < c.lastRowX.size(); ++i) {
        EXPECT_NEAR(items[first + i]->anchorMin().x, c.lastRowX[i], 1e-5f) << "item " << first + i;
        // Equal anchors pin the item to a point, so it is not stretched with the container.
        EXPECT_EQ(items[first + i]->anchorMin(), items[first + i]->anchorMax());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GridLastRow,
                         testing::Values(LastRowCase{"OneLeftOver", 7, false, {0.2f}},
                                         LastRowCase{"OneLeftOverCentred", 7, true, {0.5f}},
                                         LastRowCase{"TwoLeftOverCentred", 5, true, {0.35f, 0.65f}},
                                         LastRowCase{"FullLastRowCentred", 6, true, {0.2f, 0.5f, 0.8f}}),
                         [](const auto& info) { return info.param.name; });

// Seven items make three rows: 3 * 100 + 2 * 20 + 10 + 30 = 380. The first centre lies 10 + 50 =
// 60 below the top, and the third row 2 * 120 further down, at 300. The pivot at the top edge
// makes the container grow downwards.
TEST_F(GridTest, VerticalOffsetsAndHeightFollowTheRows) {
    RowsOfThree();
    grid->spaceOfRow = 20;
    grid->topDistance = 10;
    grid->botDistance = 30;
    grid->widthOfContent = 40;
    auto items = Children(7);
    grid->ResetAllItems();
    EXPECT_EQ(RT(&grid->gameObject())->sizeDelta(), (engine::Vector2{40, 380}));
    EXPECT_FLOAT_EQ(items[0]->anchoredPosition().y, -60);
    EXPECT_FLOAT_EQ(items[6]->anchoredPosition().y, -300);
    EXPECT_EQ(RT(&grid->gameObject())->pivot(), (engine::Vector2{0.5f, 1}));
}

// With the middle child inactive, the third moves up to 0.2 + 0.3 = 0.5 instead of 0.8.
TEST_F(GridTest, InactiveChildrenTakeNoPlace) {
    RowsOfThree();
    auto items = Children(3);
    items[1]->gameObject().SetActive(false);
    grid->ResetAllItems();
    EXPECT_NEAR(items[2]->anchorMin().x, 0.5f, 1e-5f);  // the second place
}

// A row of one has no gaps to share out, so the anchor is 0.5 directly. The second row's centre is
// 100 + 50 below the top.
TEST_F(GridTest, OnePerRowIsCentredAndOneChildSitsInTheMiddle) {
    grid->isVertical = true;
    grid->numberOfItemInRow = 1;
    auto items = Children(2);
    grid->ResetAllItems();
    EXPECT_FLOAT_EQ(items[0]->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(items[1]->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(items[1]->anchoredPosition().y, -150);
}

// Here a column fills from top to bottom before the next begins, so anchors run along y from 1 -
// 0.1 = 0.9 down to 0.1. The third item opens a second column at x = 5 + 110 + 50 = 165, and the
// width is 2 * 110 - 10 + 5 + 15 = 230.
TEST_F(GridTest, HorizontalColumnsGrowToTheRight) {
    grid->isVertical = false;
    grid->numberOfItemInCol = 2;
    grid->spaceOfCol = 10;
    grid->leftDistance = 5;
    grid->rightDistance = 15;
    grid->heighOfContent = 0;
    grid->marginAnchor = 0.05f;  // anchorsTop 0.05 + 50 / 1000 = 0.1
    grid->isAlignmentCenter = true;
    auto items = Children(3);
    grid->ResetAllItems();
    EXPECT_NEAR(items[0]->anchorMin().y, 0.9f, 1e-5f);
    EXPECT_NEAR(items[1]->anchorMin().y, 0.1f, 1e-5f);
    EXPECT_NEAR(items[2]->anchorMin().y, 0.5f, 1e-5f);  // alone in the last column, centred
    EXPECT_FLOAT_EQ(items[2]->anchoredPosition().x, 50 + 110 + 5);
    EXPECT_EQ(RT(&grid->gameObject())->sizeDelta(), (engine::Vector2{110 * 2 - 10 + 20, 0}));
    EXPECT_EQ(RT(&grid->gameObject())->pivot(), (engine::Vector2{0, 0.5f}));
}

TEST_F(GridTest, AnEmptyContainerCollapses) {
    RowsOfThree();
    // A size other than zero, so the collapse below is a real change.
    RT(&grid->gameObject())->SetSizeDelta({300, 300});
    auto items = Children(2);
    for (auto* item : items) item->gameObject().SetActive(false);
    grid->ResetAllItems();
    EXPECT_EQ(RT(&grid->gameObject())->sizeDelta(), (engine::Vector2{0, 0}));
}

TEST_F(GridTest, AZeroReferenceWidthGivesFiniteAnchors) {
    RowsOfThree();
    grid->marginAnchor = 0;
    grid->mainParent->SetSizeDelta({0, 0});  // equal to widthOfContent: nothing to divide by
    auto items = Children(4);
    grid->ResetAllItems();
    EXPECT_FLOAT_EQ(grid->anchorsLeft, 0);
    EXPECT_FLOAT_EQ(grid->anchorsSpace, 0.5f);
    for (auto* item : items) EXPECT_TRUE(std::isfinite(item->anchorMin().x));
    EXPECT_FLOAT_EQ(items[2]->anchorMin().x, 1.0f);
}

}  // namespace
