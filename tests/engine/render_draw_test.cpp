/*
 * Draws shapes, text and images into small textures, then reads single pixels back to check
 * coverage, colour and size. Pixel rows count from the bottom, so a larger y is higher in the
 * picture, and a pixel's centre lies half a unit beyond its index. The shape tests stand alone on
 * textures of their own. The text tests share the static cache and font path of TextRasterizer, so
 * one clears the cache before counting entries and another puts the font path back. The fixture's
 * log shows whether a failure was reported, and how often.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/Draw.h"
#include "render/TextRasterizer.h"
#include "support/Fixture.h"

namespace {

using engine::Color;
using engine::Draw;
using engine::Texture2D;
using engine::Vector2;

using DrawTest = testing_support::EngineTest;

TEST_F(DrawTest, FilledCircleIsSolidInsideClearOutsideAndSoftAtTheEdge) {
    auto t = Texture2D::Create(64, 64);
    Draw::FillCircle(*t, {32, 32}, 20.5f, Color(1, 0, 0));
    EXPECT_EQ(t->GetPixel32(32, 32).a, 255);
    EXPECT_EQ(t->GetPixel32(32, 32).r, 255);
    // This pixel's centre is 25.5 from the middle, well past the radius of 20.5, so not even the
    // soft edge may reach it.
    EXPECT_EQ(t->GetPixel32(32 + 25, 32).a, 0);
    EXPECT_EQ(t->GetPixel32(2, 2).a, 0);
    // A pixel whose centre lies on the rim is about half covered.
    const int edge = t->GetPixel32(52, 32).a;  // centre at 52.5: 20.5 from the middle
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
}

TEST_F(DrawTest, OutlinedCircleLeavesItsMiddleEmpty) {
    auto t = Texture2D::Create(64, 64);
    Draw::StrokeCircle(*t, {32, 32}, 20, 4, Color(0, 0, 1));
    EXPECT_EQ(t->GetPixel32(32, 32).a, 0);
    // The two rim samples lie on either side of the radius: their centres, 52.5 and 12.5, are
    // about 20.5 and 19.5 from the middle.
    EXPECT_EQ(t->GetPixel32(32 + 20, 32).a, 255);
    EXPECT_EQ(t->GetPixel32(32, 32 - 20).b, 255);
}

TEST_F(DrawTest, RoundedRectCutsItsCorners) {
    auto t = Texture2D::Create(100, 60);
    Draw::FillRoundedRect(*t, {0, 0, 100, 60}, 20, Color::white());
    EXPECT_EQ(t->GetPixel32(50, 30).a, 255);
    // The arc of this corner is centred on (20, 20). Pixel (0, 0) is about 27.6 away from there,
    // beyond the radius of 20.
    EXPECT_EQ(t->GetPixel32(0, 0).a, 0);  // corner cut away
    EXPECT_EQ(t->GetPixel32(99, 59).a, 0);
    EXPECT_EQ(t->GetPixel32(50, 0).a, 255);  // straight edge kept
}

TEST_F(DrawTest, GradientRunsFromBottomToTop) {
    auto t = Texture2D::Create(4, 100);
    Draw::VerticalGradient(*t, {0, 0, 4, 100}, Color(0, 0, 0), Color(1, 1, 1));
    // Sampled at pixel centres, row 2 is 2.5% of the way up, about 6 of 255; row 97 gives about
    // 249 and row 50 about 129.
    EXPECT_LT(t->GetPixel32(1, 2).r, 10);
    EXPECT_GT(t->GetPixel32(1, 97).r, 245);
    EXPECT_NEAR(t->GetPixel32(1, 50).r, 128, 4);
}

TEST_F(DrawTest, HighlightBrightensTheCentreMost) {
    auto t = Texture2D::Create(64, 64);
    t->Fill(Color(0.5f, 0.5f, 0.5f));
    Draw::RadialHighlight(*t, {32, 32}, 16, Color(1, 1, 1, 1));
    EXPECT_GT(t->GetPixel32(32, 32).r, t->GetPixel32(40, 32).r);
    EXPECT_GT(t->GetPixel32(40, 32).r, 128);
    // At 20.5 from the centre this pixel is outside the radius of 16, so it keeps the grey of the
    // fill, 0.5 stored as 128.
    EXPECT_EQ(t->GetPixel32(52, 32).r, 128);
}

TEST_F(DrawTest, BallHasRimFillAndFace) {
    auto t = Draw::Ball(128, Color(1.0f, 0.8f, 0.3f), true);
    EXPECT_EQ(t->GetPixel32(0, 0).a, 0);
    const auto rim = t->GetPixel32(64, 2), fill = t->GetPixel32(64, 20);
    EXPECT_EQ(rim.a, 255);
    EXPECT_LT(rim.r, fill.r);  // the rim is darker
    // Some dark ink of the face lies in the middle band.
    int ink = 0;
    // The ball's own red is 1.0, so a red below 150 in this band, which stays away from the rim at
    // the top and bottom, counts as ink.
    for (int x = 20; x < 108; ++x)
        for (int y = 40; y < 80; ++y) ink += t->GetPixel32(x, y).r < 150;
    EXPECT_GT(ink, 30);
}

TEST_F(DrawTest, PolygonAndStarFillTheirInsideOnly) {
    auto t = Texture2D::Create(64, 64);
    const Vector2 tri[] = {{4, 4}, {60, 4}, {32, 60}};
    Draw::FillPolygon(*t, tri, Color::white());
    EXPECT_EQ(t->GetPixel32(32, 20).a, 255);
    // The triangle narrows towards its tip at (32, 60), so the upper left corner stays clear.
    EXPECT_EQ(t->GetPixel32(6, 58).a, 0);
    auto s = Texture2D::Create(64, 64);
    Draw::Star(*s, {32, 32}, 30, 12, 5, Color::white());
    EXPECT_EQ(s->GetPixel32(32, 32).a, 255);
    // About 23.5 above the centre: past the inner radius of 12 but short of the tip at 30, so only
    // a point aimed straight up covers it.
    EXPECT_EQ(s->GetPixel32(32, 55).a, 255);  // in the top point
    EXPECT_EQ(s->GetPixel32(32, 4).a, 0);     // between the two lower points
}

TEST_F(DrawTest, TextHasGlyphPixelsInItsColourAndAnOutline) {
    engine::TextStyle style;
    style.size = 40;
    style.color = Color(1, 1, 0);
    auto plain = engine::TextRasterizer::Render("88", style);
    style.outline = 3;
    style.outlineColor = Color(0, 0, 1);
    auto outlined = engine::TextRasterizer::Render("88", style);
    EXPECT_GT(outlined->width(), plain->width());
    int yellow = 0, blue = 0;
    for (int y = 0; y < outlined->height(); ++y)
        for (int x = 0; x < outlined->width(); ++x) {
            const auto p = outlined->GetPixel32(x, y);
            // Partly covered pixels mix the two colours or fade out, so just the nearly opaque
            // ones are counted.
            if (p.a < 250) continue;
            yellow += p.r > 240 && p.g > 240 && p.b < 20;
            blue += p.b > 240 && p.r < 20;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(blue, 100);
    // A font that can't be loaded still leaves ink, as boxes, so the log has to confirm that real
    // glyphs were drawn.
    EXPECT_FALSE(log->Contains("font", engine::LogLevel::Error));
}

TEST_F(DrawTest, TextIsCachedByContentAndStyle) {
    // The cache outlives a single test; without this the count of 2 at the end would include
    // entries from earlier ones.
    engine::TextRasterizer::ClearCache();
    engine::TextStyle style;
    auto a = engine::TextRasterizer::Render("Score", style);
    auto b = engine::TextRasterizer::Render("Score", style);
    style.size = 20;
    auto c = engine::TextRasterizer::Render("Score", style);
    // This compares the returned pointers, not the pixels: the same text and style must give back
    // the very same texture.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_LT(c->width(), a->width());
    EXPECT_EQ(engine::TextRasterizer::cacheSize(), 2u);
}

TEST_F(DrawTest, MultilineTextIsAlignedPerLine) {
    engine::TextStyle style;
    style.align = engine::TextAlign::Right;
    auto t = engine::TextRasterizer::Render("WWWW\ni", style);
    const int lineH = engine::TextRasterizer::LineHeight(style.size);
    EXPECT_EQ(t->height(), 2 * lineH);
    // The short second line (bottom rows) sits at the right: its left half is empty.
    int leftInk = 0, rightInk = 0;
    // Just the rows of the second line are scanned. The conditional picks which counter to add to,
    // split at half the width that the wide first line sets.
    for (int y = 0; y < lineH; ++y)
        for (int x = 0; x < t->width(); ++x)
            (x < t->width() / 2 ? leftInk : rightInk) += t->GetPixel32(x, y).a > 0;
    EXPECT_EQ(leftInk, 0);
    EXPECT_GT(rightInk, 0);
}

TEST_F(DrawTest, AMissingFontLogsOnceAndDrawsBoxes) {
    engine::TextRasterizer::SetFontPath((dataDir / "no-such-font.ttf").string());
    engine::TextStyle style;
    auto t = engine::TextRasterizer::Render("abc", style);
    // A different text, so that the cache can't answer for it and the missing font is met a second
    // time, yet one error is expected in all.
    auto u = engine::TextRasterizer::Render("other", style);
    // The path is static, so it is restored before the checks; otherwise later tests would draw
    // boxes too.
    engine::TextRasterizer::SetFontPath(engine::TextRasterizer::kFontPath);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log->Contains("no-such-font.ttf", engine::LogLevel::Error));
    int ink = 0;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) ink += t->GetPixel32(x, y).a > 0;
    EXPECT_GT(ink, 20);
    // Five characters against three: the boxes still take up room for the text they replace.
    EXPECT_GT(u->width(), t->width());
}

TEST_F(DrawTest, AnUndecodableImageBecomesAPlaceholderWithOneLogLine) {
    auto t = Texture2D::Create(8, 8);
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(t->LoadImage(junk, "items.png"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log->Contains("items.png", engine::LogLevel::Error));
    // The failed load replaces the 8 x 8 texture by a placeholder of another size, rather than
    // leaving the old pixels.
    EXPECT_EQ(t->width(), 32);
    EXPECT_EQ(t->GetPixel32(0, 0).a, 255);  // visible, not clear
}

TEST_F(DrawTest, PngRoundTripKeepsPixels) {
    auto t = Texture2D::Create(5, 3);
    t->SetPixel(0, 0, Color(1, 0, 0));
    // Opposite corners of a texture that isn't square show up a flip or swapped axes, and the half
    // alpha shows whether transparency survives.
    t->SetPixel(4, 2, Color(0, 1, 0, 0.5f));
    auto bytes = t->EncodeToPNG();
    ASSERT_FALSE(bytes.empty());
    // Starts at another size, so the load must also resize it to 5 x 3.
    auto u = Texture2D::Create(1, 1);
    ASSERT_TRUE(u->LoadImage(bytes));
    EXPECT_EQ(u->width(), 5);
    EXPECT_EQ(u->GetPixels32(), t->GetPixels32());
}

}  // namespace
