/*
 * Checks how anchors, pivot, offsets and size delta turn into a rectangle, first in canvas units
 * and then in screen pixels. A table of placements is run in two render modes and at two screen
 * sizes, while the single tests tie the different descriptions of one rectangle to each other and
 * map screen points back into it. Elements are built by the fixture under a canvas 720 units wide,
 * with y growing upwards, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "render/Camera.h"
#include "ui/RectTransformUtility.h"
#include "ui_fixture.h"

namespace {

using engine::Canvas;
using engine::Rect;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::RenderMode;
using engine::Screen;
using engine::Vector2;

// Compares within a hundredth of a pixel to absorb float rounding; `what` names the table row,
// since many rows share one loop.
void ExpectRect(Rect actual, Rect expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// One placement: `place` edits a fresh child, a 100 x 100 box at the canvas centre, and the two
// rectangles are the screen pixels expected afterwards.
struct LayoutCase {
    const char* name;
    std::function<void(RectTransform& parent, RectTransform& child)> place;
    Rect on720x1280;   // scale 1: the canvas is 720 x 1280 units
    Rect on1080x2400;  // scale 1.5 (width matched): the canvas is 720 x 1600 units
};

// Element placement on the canvas; `parent` is a rectangle stretched over the canvas with margins of
// 10 left, 20 bottom, 30 right and 40 top.
const LayoutCase kLayouts[] = {
    {"centred box",
     [](RectTransform&, RectTransform& c) {
         // Anchors and pivot stay at the centre: x = 360 - 50 = 310 and y = 640 - 25 = 615. On the
         // taller canvas y = 800 - 25 = 775 units, which times 1.5 is 1162.5 pixels.
         c.SetSizeDelta({100, 50});
     },
     {310, 615, 100, 50},
     {465, 1162.5f, 150, 75}},
    {"top-left corner with a top-left pivot",
     [](RectTransform&, RectTransform& c) {
         // The pivot is the box's top-left corner, so its top lies at 1280 - 30 = 1250 and its
         // bottom at 1150. On the taller canvas the bottom is 1600 - 30 - 100 = 1470 units, or
         // 2205 pixels.
         c.SetAnchorMin({0, 1});
         c.SetAnchorMax({0, 1});
         c.SetPivot({0, 1});
         c.SetSizeDelta({200, 100});
         c.SetAnchoredPosition({20, -30});
     },
     {20, 1150, 200, 100},
     {30, 2205, 300, 150}},
    {"stretched with offsets",
     [](RectTransform&, RectTransform& c) {
         c.SetAnchorMin({0, 0});
         c.SetAnchorMax({1, 1});
         // With anchors on opposite corners the offsets act as margins: 720 - 10 - 30 = 680 wide
         // and 1280 - 20 - 40 = 1220 high. A right or top margin is therefore a negative offset.
         c.SetOffsetMin({10, 20});
         c.SetOffsetMax({-30, -40});
     },
     {10, 20, 680, 1220},
     {15, 30, 1020, 2310}},
    {"bottom strip",
     [](RectTransform&, RectTransform& c) {
         c.SetAnchorMin({0, 0});
         c.SetAnchorMax({1, 0});
         c.SetPivot({0.5f, 0});
         // The size delta is added to the anchor span, so 0 means the full canvas width here,
         // while 150 is the whole height because the vertical span is zero.
         c.SetSizeDelta({0, 150});
         c.SetAnchoredPosition({0, 0});
     },
     {0, 0, 720, 150},
     {0, 0, 1080, 225}},
    {"centre anchor, top-right pivot",
     [](RectTransform&, RectTransform& c) {
         // The anchor stays at the centre (360, 640) and the box hangs to its lower left, starting
         // at (260, 540).
         c.SetPivot({1, 1});
         c.SetSizeDelta({100, 100});
     },
     {260, 540, 100, 100},
     {390, 1050, 150, 150}},
    {"top-right corner of a stretched parent",
     [](RectTransform& p, RectTransform& c) {
         // The parent's top-right corner is (720 - 30, 1280 - 40) = (690, 1240). Moving in by 5
         // and then by the size of 50 gives (635, 1185).
         c.SetParent(&p, false);
         c.SetAnchorMin({1, 1});
         c.SetAnchorMax({1, 1});
         c.SetPivot({1, 1});
         c.SetSizeDelta({50, 50});
         c.SetAnchoredPosition({-5, -5});
     },
     {635, 1185, 50, 50},
     {952.5f, 2257.5f, 75, 75}},
};

class RectLayout : public ui_testing::UiTest, public ::testing::WithParamInterface<RenderMode> {};

TEST_P(RectLayout, AnchorsAndPivotsGiveTheExpectedScreenRectanglesAtTwoScreenSizes) {
    for (const LayoutCase& c : kLayouts) {
        // The previous row left the screen at 1080 x 2400, so the size is set again before the
        // canvas is built.
        Screen::SetResolution(720, 1280);
        // Half the view height in world units: 12.8 units over 1280 pixels make 100 pixels per
        // unit.
        camera->SetOrthographicSize(6.4f);
        Canvas* canvas = MakeCanvas();
        canvas->SetRenderMode(GetParam());
        canvas->SetWorldCamera(camera);
        auto* parent = RT(Backdrop(canvas, "parent"));
        parent->SetOffsetMin({10, 20});
        parent->SetOffsetMax({-30, -40});
        auto* child = RT(Box(canvas, "child", {0, 0}, {100, 100}));
        c.place(*parent, *child);
        Frames(1);
        ExpectRect(RectTransformUtility::GetScreenRect(*child), c.on720x1280, c.name);

        // A taller, wider screen: the canvas grows, children keep their anchored positions.
        Screen::SetResolution(1080, 2400);
        Frames(1);
        ExpectRect(RectTransformUtility::GetScreenRect(*child), c.on1080x2400, c.name);
        // Removes the canvas with its children so that the next row starts without them.
        engine::Object::DestroyImmediate(&canvas->gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RectLayout,
                         ::testing::Values(RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera),
                         [](const auto& info) {
                             // The returned text becomes part of the test's name, where GoogleTest
                             // accepts letters, digits and underscores and needs each name to be
                             // unique.
                             return info.param == RenderMode::ScreenSpaceOverlay ? "ScreenSpaceOverlay"
                                                                                 : "ScreenSpaceCamera";
                         });

class RectTransformTest : public ui_testing::UiTest {};

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    Canvas* canvas = MakeCanvas();
    auto* rt = RT(Box(canvas, "box", {0, 0}, {100, 100}));
    rt->SetAnchorMin({0.25f, 0.5f});
    rt->SetAnchorMax({0.75f, 0.5f});
    rt->SetPivot({0, 0});
    rt->SetOffsetMin({-10, 5});
    rt->SetOffsetMax({20, 65});
    // Anchor span 360 x 0, grown by the offsets: 390 x 60.
    EXPECT_NEAR(rt->rect().width, 390, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 60, 1e-3f);
    // The size delta is the difference of the offsets, 20 - (-10) = 30, and not the width of 390.
    EXPECT_NEAR(rt->sizeDelta().x, 30, 1e-3f);
    // With the pivot at the lower-left corner, the anchored position equals the minimum offset.
    EXPECT_NEAR(rt->anchoredPosition().x, -10, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 5, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().x, 20, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, 65, 1e-3f);

    // The anchors still span 360 units, so a width of 100 needs a negative size delta of -260.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->rect().width, 100, 1e-3f);
    EXPECT_NEAR(rt->offsetMin().x, -10, 1e-3f);  // the pivot edge stays
}

TEST_F(RectTransformTest, LocalPositionMovesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    auto* rt = RT(Box(canvas, "box", {0, 0}, {100, 100}));
    rt->SetAnchorMin({1, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetAnchoredPosition({-50, 60});
    // The canvas centre is the parent's origin; the bottom-right corner is (360, -640).
    EXPECT_NEAR(rt->localPosition().x, 310, 1e-3f);
    EXPECT_NEAR(rt->localPosition().y, -580, 1e-3f);
    // Setting the local position works backwards through the anchor: 0 - 360 = -360 and 0 - (-640)
    // = 640, with z passed through unchanged.
    rt->SetLocalPosition({0, 0, 3});
    EXPECT_NEAR(rt->anchoredPosition().x, -360, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 640, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition3D().z, 3, 1e-3f);
}

TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPositionAndMovesTheRectangle) {
    Canvas* canvas = MakeCanvas();
    auto* rt = RT(Box(canvas, "box", {40, 0}, {100, 60}));
    // Before this the box started at (350, 610). Its pivot point stays at (400, 640), and the box
    // now extends up and to the right from there.
    rt->SetPivot({0, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 40, 1e-3f);
    const Rect r = RectTransformUtility::GetScreenRect(*rt);
    EXPECT_NEAR(r.x, 400, 1e-3f);  // the rectangle now starts at its pivot
    EXPECT_NEAR(r.y, 640, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointMapsIntoTheRectangleThroughItsCamera) {
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    Frames(1);
    // A world point, seen by the main camera, then turned into the canvas's local space.
    const engine::Vector3 screen = camera->WorldToScreenPoint({1, 2, 0});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *canvas->rectTransform(), {screen.x, screen.y}, camera, local));
    EXPECT_NEAR(local.x, 100, 1e-2f);  // 100 pixels per world unit, canvas scale 1
    EXPECT_NEAR(local.y, 200, 1e-2f);

    // Overlay: the screen itself; a rectangle scaled to nothing cannot be hit.
    auto* box = RT(Box(canvas, "box", {0, 0}, {100, 100}));
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {360, 640}, nullptr));
    // The box covers x from 310 to 410, so 420 lies just outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {420, 640}, nullptr));
    // A zero scale cannot be inverted, so no local point exists and both queries have to report
    // false.
    box->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {360, 640}, nullptr));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {360, 640}, nullptr, local));
}

}  // namespace
