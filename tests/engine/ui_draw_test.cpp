/*
 * Builds small canvases, renders them and reads colours back from the finished frame, to check
 * text, stacking order, group alpha, fills and sprites. Shapes with known edges are sampled at
 * single pixels; text is checked by counting the pixels near a colour inside a rectangle. The
 * screen is 720 by 1280 with y upwards, and a box placed at {x, y} on a canvas is centred at (360
 * + x, 640 + y) unless its anchors say otherwise. Rendering has to come before a pixel is read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "render/Draw.h"
#include "render/Sprite.h"
#include "support/CaseName.h"
#include "ui/CanvasGroup.h"
#include "ui/RawImage.h"
#include "ui/Text.h"
#include "ui_fixture.h"

namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using engine::RenderMode;
using engine::Text;
using render_testing::kBackground;
using render_testing::Near;

const Color kRed(1, 0, 0), kBlue(0, 0, 1), kGreen(0, 1, 0);

class UiDrawTest : public ui_testing::UiTest {
protected:
    // Pixels in a screen rectangle whose colour is within `tolerance` of `c`.
    int CountNear(engine::Rect area, Color c, int tolerance = 40) {
        // Captured once and kept, so the counts in a test read the same picture. A frame already
        // held is used as it is, so call Render first.
        if (!frame) frame = engine::Graphics::CaptureFrame();
        const engine::Color32 e = engine::Color32::From(c);
        int n = 0;
        // The upper bounds are excluded, so areas that meet share no pixel: x 60 with width 300
        // ends at 359 and the next starts at 360.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                const engine::Color32 p = frame->GetPixel32(x, y);
                // All three channels must be close; alpha is ignored. For white, a tolerance of 40
                // accepts values from 215, which drops the darker edge pixels of glyphs.
                if (std::abs(p.r - e.r) <= tolerance && std::abs(p.g - e.g) <= tolerance &&
                    std::abs(p.b - e.b) <= tolerance)
                    ++n;
            }
        return n;
    }
};

TEST_F(UiDrawTest, ACapturedFrameWithTextShowsTextPixels) {
    Canvas* canvas = MakeCanvas();
    Box(canvas, "panel", {0, 0}, {600, 200}, Color(0.1f, 0.1f, 0.3f));
    auto* go = engine::GameObject::Create<engine::RectTransform>("score", &canvas->transform());
    RT(go->AddComponent<Text>())->SetSizeDelta({600, 200});
    auto* text = go->GetComponent<Text>();
    text->SetText("12345");
    text->SetFontSize(80);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetOutline(Color::black(), 3);
    Render();
    // White glyphs inside the panel, none elsewhere; the panel still shows around them.
    const int inside = CountNear({60, 540, 600, 200}, Color::white());
    EXPECT_GT(inside, 1500);
    // The panel does not count as black: its blue of 0.3 is about 77, beyond the tolerance of 40.
    EXPECT_GT(CountNear({60, 540, 600, 200}, Color::black()), 200);  // the outline
    EXPECT_EQ(CountNear({0, 0, 720, 530}, Color::white()), 0);
    // A strip of 40 by 200 is 8000 pixels, so over seven eighths of it must be bare panel.
    EXPECT_GT(CountNear({60, 540, 40, 200}, Color(0.1f, 0.1f, 0.3f), 4), 7000);
    // The label sits centred: as much ink left of the centre line as right of it, within reason.
    const int left = CountNear({60, 540, 300, 200}, Color::white());
    const int right = CountNear({360, 540, 300, 200}, Color::white());
    EXPECT_GT(left, inside / 3);
    EXPECT_GT(right, inside / 3);
}

TEST_F(UiDrawTest, LongTextWrapsInsideItsRectangle) {
    Canvas* canvas = MakeCanvas();
    auto* go = engine::GameObject::Create<engine::RectTransform>("tip", &canvas->transform());
    auto* text = go->AddComponent<Text>();
    // Spans x 210 to 510, so the clear strips checked below stay 5 pixels off each edge.
    RT(text)->SetSizeDelta({300, 400});
    text->SetText("tap an item to smash it with the hammer");
    text->SetFontSize(30);
    const std::string wrapped = text->WrappedText();
    EXPECT_GT(std::count(wrapped.begin(), wrapped.end(), '\n'), 1);
    Render();
    EXPECT_GT(CountNear({210, 440, 300, 400}, Color::white()), 500);
    EXPECT_EQ(CountNear({0, 0, 205, 1280}, Color::white()), 0);  // nothing spills left of the rectangle
    EXPECT_EQ(CountNear({515, 0, 205, 1280}, Color::white()), 0);
}

TEST_F(UiDrawTest, CanvasesDrawAboveTheWorldBySortingOrder) {
    Square({0, 0, 0}, 4, kGreen);  // a world sprite under every canvas
    // Made first but given the higher order, so creation order cannot explain the result. It spans
    // x 260 to 460 and the low one 360 to 560, which makes 380 shared and 500 the low one's alone.
    Box(MakeCanvas("High", 3), "high", {0, 0}, {200, 200}, kRed);
    Box(MakeCanvas("Low", 1), "low", {100, 0}, {200, 200}, kBlue);
    Render();
    EXPECT_TRUE(Near(FramePixel(380, 640), kRed));    // both overlap: the higher order
    EXPECT_TRUE(Near(FramePixel(500, 640), kBlue));   // only the low canvas
    EXPECT_TRUE(Near(FramePixel(360, 800), kGreen));  // the sprite where no canvas draws
}

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDownTheSubtree) {
    Canvas* canvas = MakeCanvas();
    // Alpha 0 makes this image itself invisible, so the centre pixel shows the inner box alone.
    // Its group still counts: 1 times 0.8 times 0.5 is 0.4.
    Image* outer = Box(canvas, "outer", {0, 0}, {400, 400}, Color(1, 0, 0, 0));
    outer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* inner = Box(outer, "inner", {0, 0}, {200, 200}, Color(1, 0, 0, 1));
    inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.8f);
    EXPECT_NEAR(inner->drawColor().a, 0.4f, 1e-5f);
    Render();
    EXPECT_TRUE(Near(FramePixel(360, 640), Color::Lerp(kBackground, kRed, 0.4f)));
    outer->gameObject().GetComponent<CanvasGroup>()->SetEnabled(
        false);  // a disabled group counts for nothing
    EXPECT_NEAR(inner->drawColor().a, 0.8f, 1e-5f);
}

TEST_F(UiDrawTest, ANestedCanvasDrawsOnceAsPartOfItsRoot) {
    Canvas* root = MakeCanvas("Root", 0);
    auto* inner = engine::GameObject::Create<engine::RectTransform>("Inner", &root->transform());
    inner->AddComponent<Canvas>()->SetSortingOrder(50);  // not a root: its order does not lift it
    auto* innerRect = dynamic_cast<engine::RectTransform*>(&inner->transform());
    // Stretched over the whole root, so boxes in the nested canvas use the same centre as boxes in
    // the root.
    innerRect->SetAnchorMin({0, 0});
    innerRect->SetAnchorMax({1, 1});
    innerRect->SetSizeDelta({0, 0});
    // Half transparent to reveal a double draw: one pass mixes in 0.5 of red, two would give 0.75.
    Box(inner->GetComponent<Canvas>(), "half red", {0, 0}, {200, 200}, Color(1, 0, 0, 0.5f));
    // Overlaps the red box from x 360 to 460; as the later sibling it wins at 400 despite the
    // other canvas's order of 50.
    Box(root, "blue above", {100, 0}, {200, 200}, kBlue);
    Render();
    EXPECT_TRUE(Near(FramePixel(300, 640), Color::Lerp(kBackground, kRed, 0.5f)));  // blended once
    EXPECT_TRUE(Near(FramePixel(400, 640), kBlue));  // drawn in hierarchy order within the root
}

TEST_F(UiDrawTest, ACameraCanvasDrawsWhereAnOverlayWould) {
    for (RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        Canvas* canvas = MakeCanvas();
        canvas->SetRenderMode(mode);
        canvas->SetWorldCamera(camera);
        auto* box = RT(Box(canvas, "box", {0, 0}, {100, 100}, kRed));
        // Anchored to the bottom-left corner, the box covers 50 to 150 on both axes, so 100 is
        // inside and 160 outside. A corner shows scaling errors that the centre would hide.
        box->SetAnchorMin({0, 0});
        box->SetAnchorMax({0, 0});
        box->SetAnchoredPosition({100, 100});
        Render();
        EXPECT_TRUE(Near(FramePixel(100, 100), kRed)) << static_cast<int>(mode);
        EXPECT_TRUE(Near(FramePixel(160, 100), kBackground)) << static_cast<int>(mode);
        // Removed at once, so the box of the first mode cannot satisfy the checks of the second.
        engine::Object::DestroyImmediate(&canvas->gameObject());
    }
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // Its meaning depends on the method: 0 is left for Horizontal and bottom for Radial360, 1 is
    // right for Horizontal and top for Vertical, 2 is top for Radial360.
    int origin;
    bool clockwise;
    float amount;
    // Which of the four quadrants (bottom-left, top-left, top-right, bottom-right) are filled.
    bool quadrants[4];
};

class FilledImage : public UiDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, ShowsThePartTheFillAmountOpens) {
    const FillCase& c = GetParam();
    // Covers x 160 to 560 and y 440 to 840. The samples lie 100 pixels from the centre on both
    // axes, clear of the partial fills' edges, which run along the centre lines.
    Image* image = Box(MakeCanvas(), "fill", {0, 0}, {400, 400}, kRed);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    Render();
    // Sample each quadrant near its middle: (260, 540), (260, 740), (460, 740), (460, 540).
    const int xs[4] = {260, 260, 460, 460}, ys[4] = {540, 740, 740, 540};
    for (int q = 0; q < 4; ++q)
        EXPECT_TRUE(Near(FramePixel(xs[q], ys[q]), c.quadrants[q] ? kRed : kBackground))
            << c.name << " quadrant " << q;
}

// Amounts are shares of the method's full sweep. Three quarters of Radial360 is 270 degrees:
// clockwise from the bottom it passes bottom-left, top-left and top-right and leaves bottom-right.
// Half of Radial180 is 90 degrees about the middle of the bottom edge, which opens the left half.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImage,
    ::testing::Values(
        FillCase{"horizontal from the left, half",
                 Image::FillMethod::Horizontal,
                 0,
                 true,
                 0.5f,
                 {true, true, false, false}},
        FillCase{"horizontal from the right, half",
                 Image::FillMethod::Horizontal,
                 1,
                 true,
                 0.5f,
                 {false, false, true, true}},
        FillCase{"vertical from the top, half",
                 Image::FillMethod::Vertical,
                 1,
                 true,
                 0.5f,
                 {false, true, true, false}},
        FillCase{"pie from the top, clockwise, quarter",
                 Image::FillMethod::Radial360,
                 2,
                 true,
                 0.25f,
                 {false, false, true, false}},
        FillCase{"pie from the top, counter-clockwise, quarter",
                 Image::FillMethod::Radial360,
                 2,
                 false,
                 0.25f,
                 {false, true, false, false}},
        FillCase{"pie from the bottom, clockwise, three quarters",
                 Image::FillMethod::Radial360,
                 0,
                 true,
                 0.75f,
                 {true, true, true, false}},
        FillCase{"half pie on the bottom edge, clockwise, half",
                 Image::FillMethod::Radial180,
                 0,
                 true,
                 0.5f,
                 {true, true, false, false}},
        FillCase{"corner pie from the bottom-left, full",
                 Image::FillMethod::Radial90,
                 0,
                 true,
                 1.0f,
                 {true, true, true, true}},
        FillCase{"empty", Image::FillMethod::Radial360, 0, true, 0.0f, {false, false, false, false}}),
    testing_support::CaseName());

TEST_F(UiDrawTest, SpriteAndRawImageDrawTheirPixels) {
    // Left half red, right half blue.
    auto texture = engine::Texture2D::Create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, x < 8 ? kRed : kBlue);
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->Apply();
    Canvas* canvas = MakeCanvas();
    // Spans x 60 to 260 with the colour seam at 160, so 110 is red and 210 blue.
    Image* image = Box(canvas, "sprite", {-200, 0}, {200, 100});
    image->SetSprite(engine::Sprite::Create(texture));
    auto* go = engine::GameObject::Create<engine::RectTransform>("raw", &canvas->transform());
    auto* raw = go->AddComponent<engine::RawImage>();
    RT(raw)->SetSizeDelta({200, 100});
    RT(raw)->SetAnchoredPosition({200, 0});
    raw->SetTexture(texture);
    // The box spans x 460 to 660. With the whole texture 480 would be red, so blue there proves
    // the cut.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});  // the right half only
    Render();
    EXPECT_TRUE(Near(FramePixel(110, 640), kRed));
    EXPECT_TRUE(Near(FramePixel(210, 640), kBlue));
    EXPECT_TRUE(Near(FramePixel(480, 640), kBlue));
    EXPECT_TRUE(Near(FramePixel(620, 640), kBlue));
}

}  // namespace
