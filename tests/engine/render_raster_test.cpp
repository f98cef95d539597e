// The software renderer's pixel work, checked pixel for pixel on small buffers: blend arithmetic,
// which pixels a triangle covers, which texel each pixel samples, and clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "render/SoftwareRaster.h"

namespace {

using engine::BlendMode;
using engine::Color32;
using engine::DeviceVertex;
using engine::RectInt;
namespace raster = engine::raster;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kSentinel{1, 2, 3, 4};

// A pixel buffer drawn into; starts as `fill` everywhere.
struct Canvas {
    int width, height;
    std::vector<Color32> pixels;
    Canvas(int w, int h, Color32 fill = kSentinel) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    raster::Surface Surface(RectInt clip) { return {pixels.data(), width, height, clip}; }
    raster::Surface Surface() { return Surface({0, 0, width, height}); }
    Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
};

struct Image {
    int width, height;
    std::vector<Color32> pixels;
    raster::Image View() const { return {pixels.data(), width, height}; }
    Color32 At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// A texel that names its own position, so a wrong sample shows which texel was taken instead.
Color32 Named(int x, int y) { return {uint8_t(x), uint8_t(x >> 8), uint8_t(y), uint8_t(y >> 8)}; }
Image NamedImage(int w, int h) {
    Image img{w, h, std::vector<Color32>(size_t(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.pixels[size_t(y) * w + x] = Named(x, y);
    return img;
}

// Two triangles over the rectangle (x0, y0)-(x1, y1) in device pixels, mapping uv (u0, v0)-(u1, v1).
void Quad(raster::Surface s, const raster::Image* tex, float x0, float y0, float x1, float y1, Color32 color,
          BlendMode mode, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    const DeviceVertex a{x0, y0, color, u0, v0}, b{x1, y0, color, u1, v0}, c{x1, y1, color, u1, v1},
        d{x0, y1, color, u0, v1};
    raster::FillTriangle(s, tex, a, b, c, mode);
    raster::FillTriangle(s, tex, a, c, d, mode);
}

// The blend equations, stated on one pixel: x / 255 rounded to nearest.
uint8_t Div255(unsigned x) { return uint8_t((x + 127) / 255); }
Color32 Tint(Color32 s, Color32 t) {
    return {Div255(s.r * t.r), Div255(s.g * t.g), Div255(s.b * t.b), Div255(s.a * t.a)};
}
Color32 Expected(BlendMode mode, Color32 texel, Color32 tint, Color32 d) {
    const Color32 s = Tint(texel, tint);
    const unsigned a = s.a, ia = 255 - a;
    switch (mode) {
        case BlendMode::Opaque:
            return s;
        case BlendMode::Alpha:
            return {Div255(s.r * a + d.r * ia), Div255(s.g * a + d.g * ia), Div255(s.b * a + d.b * ia),
                    uint8_t(a + Div255(d.a * ia))};
        case BlendMode::Additive:
            auto add = [&](unsigned dc, unsigned sc) { return uint8_t(std::min(255u, dc + Div255(sc * a))); };
            return {add(d.r, s.r), add(d.g, s.g), add(d.b, s.b), d.a};
    }
    return d;
}

std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Channel values where rounding and saturation turn, mixed with arbitrary ones.
Color32 Sample(std::mt19937& rng) {
    static constexpr uint8_t kEdges[] = {0, 1, 127, 128, 254, 255};
    auto channel = [&] { return rng() % 3 == 0 ? kEdges[rng() % 6] : uint8_t(rng() % 256); };
    return {channel(), channel(), channel(), channel()};
}

struct BlendCase {
    const char* name;
    BlendMode mode;
    int width;    // texels
    float scale;  // pixels per texel
};

class BlendArithmetic : public ::testing::TestWithParam<BlendCase> {};

// Every pixel of a drawn texture, in every blend mode and tint, equals the equations stated above,
// whether texels are read straight along a row, stepped or stretched.
TEST_P(BlendArithmetic, EveryPixelMatchesTheEquations) {
    const BlendCase c = GetParam();
    std::mt19937 rng(42);
    const int rows = 24, cols = int(c.width * c.scale);
    Image tex{c.width, rows, std::vector<Color32>(size_t(c.width) * rows)};
    for (Color32& t : tex.pixels) t = Sample(rng);
    const raster::Image view = tex.View();
    for (Color32 tint :
         {kWhite, Color32{255, 255, 255, 230}, Color32{200, 90, 255, 128}, Color32{0, 0, 0, 0}}) {
        Canvas canvas(cols, int(rows * c.scale));
        for (Color32& p : canvas.pixels) p = Sample(rng);
        const Canvas before = canvas;
        Quad(canvas.Surface(), &view, 0, 0, float(cols), float(rows * c.scale), tint, c.mode);
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                const Color32 texel =
                    tex.At(int((float(x) + 0.5f) / c.scale), int((float(y) + 0.5f) / c.scale));
                const Color32 want = Expected(c.mode, texel, tint, before.pixels[size_t(y) * cols + x]);
                ASSERT_EQ(canvas.At(x, y), want)
                    << c.name << " tint " << Show(tint) << " at " << x << "," << y << ": "
                    << Show(canvas.At(x, y)) << " want " << Show(want) << " texel " << Show(texel);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Raster, BlendArithmetic,
                         ::testing::Values(BlendCase{"alpha_one_to_one", BlendMode::Alpha, 64, 1},
                                           BlendCase{"alpha_stretched", BlendMode::Alpha, 37, 2},
                                           BlendCase{"alpha_shrunk", BlendMode::Alpha, 64, 0.5f},
                                           BlendCase{"additive_one_to_one", BlendMode::Additive, 64, 1},
                                           BlendCase{"additive_stretched", BlendMode::Additive, 37, 2},
                                           BlendCase{"opaque_one_to_one", BlendMode::Opaque, 64, 1},
                                           BlendCase{"opaque_stretched", BlendMode::Opaque, 37, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Plain colour (no texture) blends as a white texel tinted by the colour.
TEST(RasterFill, PlainColourBlendsAsAWhiteTexelTinted) {
    std::mt19937 rng(7);
    for (BlendMode mode : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Opaque})
        for (int k = 0; k < 20; ++k) {
            const Color32 color = Sample(rng);
            Canvas canvas(13, 3);
            for (Color32& p : canvas.pixels) p = Sample(rng);
            const Canvas before = canvas;
            Quad(canvas.Surface(), nullptr, 0, 0, 13, 3, color, mode);
            for (size_t i = 0; i < canvas.pixels.size(); ++i)
                ASSERT_EQ(canvas.pixels[i], Expected(mode, kWhite, color, before.pixels[i]))
                    << "mode " << int(mode) << " colour " << Show(color) << " pixel " << i;
        }
}

// Spans of every length and start: each pixel of the span is drawn once and its neighbours are left
// alone (the last few pixels of a span go through a padded copy).
TEST(RasterSpans, EveryLengthDrawsExactlyItsPixels) {
    const Color32 color{10, 20, 30, 128};
    for (int start = 0; start < 4; ++start)
        for (int length = 1; length <= 70; ++length) {
            Canvas canvas(80, 3);
            Quad(canvas.Surface(), nullptr, float(start), 1, float(start + length), 2, color,
                 BlendMode::Additive);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 80; ++x) {
                    const bool inside = y == 1 && x >= start && x < start + length;
                    const Color32 want =
                        inside ? Expected(BlendMode::Additive, kWhite, color, kSentinel) : kSentinel;
                    ASSERT_EQ(canvas.At(x, y), want)
                        << "start " << start << " length " << length << " at " << x << "," << y;
                }
        }
}

struct EdgeCase {
    const char* name;
    float x0, x1;
    int first, last;  // pixels drawn, inclusive
};

class CoverageRule : public ::testing::TestWithParam<EdgeCase> {};

// A pixel is drawn when its centre is inside, left and top edges in, right and bottom edges out.
TEST_P(CoverageRule, PixelCentresDecide) {
    const EdgeCase c = GetParam();
    Canvas canvas(32, 32);
    Quad(canvas.Surface(), nullptr, c.x0, c.x0, c.x1, c.x1, kWhite, BlendMode::Opaque);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool in = x >= c.first && x <= c.last && y >= c.first && y <= c.last;
            ASSERT_EQ(canvas.At(x, y), in ? kWhite : kSentinel)
                << c.x0 << ".." << c.x1 << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Raster, CoverageRule,
                         ::testing::Values(EdgeCase{"on_pixel_centres", 10.5f, 20.5f, 10, 19},
                                           EdgeCase{"covering_both_end_centres", 10.49f, 20.51f, 10, 20},
                                           EdgeCase{"missing_both_end_centres", 10.51f, 20.49f, 11, 19},
                                           EdgeCase{"on_pixel_edges", 10, 20, 10, 19},
                                           EdgeCase{"one_pixel_wide", 10.4f, 11.4f, 10, 10},
                                           EdgeCase{"starting_off_the_canvas", -5, 3.5f, 0, 2},
                                           EdgeCase{"ending_off_the_canvas", 28.2f, 40, 28, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// Triangles sharing an edge, as every quad and fan does: no pixel on the shared edges is drawn twice
// and none is left out, at any angle.
TEST(RasterCoverage, SharedEdgesAreDrawnOnceWithoutGaps) {
    const Color32 one{1, 1, 1, 255};
    for (int step = 0; step < 24; ++step) {
        const float angle = float(step) * 0.27f, cx = 40.3f, cy = 39.7f, r = 30;
        Canvas canvas(80, 80, Color32{0, 0, 0, 255});
        // A fan of six triangles around the centre.
        DeviceVertex rim[6];
        for (int k = 0; k < 6; ++k) {
            const float t = angle + float(k) * 1.0471976f;
            rim[k] = {cx + r * std::cos(t), cy + r * std::sin(t), one, 0, 0};
        }
        const DeviceVertex centre{cx, cy, one, 0, 0};
        for (int k = 0; k < 6; ++k)
            raster::FillTriangle(canvas.Surface(), nullptr, centre, rim[k], rim[(k + 1) % 6],
                                 BlendMode::Additive);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy,
                            d = std::sqrt(dx * dx + dy * dy);
                const uint8_t hits = canvas.At(x, y).r;
                ASSERT_LE(hits, 1) << "angle step " << step << " pixel " << x << "," << y << " drawn twice";
                const bool inside = d<r * 0.85f, outside = d> r + 1;  // well clear of the rim
                if (!inside && !outside) continue;
                ASSERT_EQ(hits, inside ? 1 : 0) << "angle step " << step << " pixel " << x << "," << y;
            }
    }
}

struct SamplingCase {
    const char* name;
    int texSize;
    float scale;
};

class TexelChoice : public ::testing::TestWithParam<SamplingCase> {};

// Each pixel shows the texel under its centre: a stretched, shrunk or one-to-one texture, drawn
// upright and turned a quarter, where each step along a row moves down the texture instead.
TEST_P(TexelChoice, EachPixelShowsTheTexelUnderItsCentre) {
    const SamplingCase c = GetParam();
    const Image tex = NamedImage(c.texSize, c.texSize);
    const raster::Image view = tex.View();
    const int size = int(float(c.texSize) * c.scale);
    auto texel = [&](int px) { return int((float(px) + 0.5f) / c.scale); };

    Canvas upright(size, size);
    Quad(upright.Surface(), &view, 0, 0, float(size), float(size), kWhite, BlendMode::Opaque);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(upright.At(x, y), tex.At(texel(x), texel(y)))
                << c.name << " upright at " << x << "," << y;

    // Corners turned a quarter: texture u runs down the screen and v runs right to left.
    Canvas turned(size, size);
    const float s = float(size);
    const DeviceVertex a{s, 0, kWhite, 0, 0}, b{s, s, kWhite, 1, 0}, cc{0, s, kWhite, 1, 1},
        d{0, 0, kWhite, 0, 1};
    raster::FillTriangle(turned.Surface(), &view, a, b, cc, BlendMode::Opaque);
    raster::FillTriangle(turned.Surface(), &view, a, cc, d, BlendMode::Opaque);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(turned.At(x, y), tex.At(texel(y), texel(size - 1 - x)))
                << c.name << " turned at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Raster, TexelChoice,
                         ::testing::Values(SamplingCase{"one_to_one", 32, 1},
                                           SamplingCase{"stretched", 16, 4}, SamplingCase{"shrunk", 64, 0.5f},
                                           SamplingCase{"odd", 24, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Texture coordinates beyond 0..1 repeat the edge texels, and a texture too wide for the 32-bit walk
// still samples the texel under each pixel.
TEST(RasterSampling, OutsideTheTextureTheEdgeTexelsRepeat) {
    const Image tex = NamedImage(8, 8);
    const raster::Image view = tex.View();
    Canvas canvas(32, 32);
    // uv -0.5..1.5 over 32 pixels: 16 texels' worth, the middle 16 pixels on the texture.
    Quad(canvas.Surface(), &view, 0, 0, 32, 32, kWhite, BlendMode::Opaque, -0.5f, -0.5f, 1.5f, 1.5f);
    auto texel = [](int px) { return std::clamp(int(std::floor((float(px) + 0.5f) / 2.0f - 4.0f)), 0, 7); };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(canvas.At(x, y), tex.At(texel(x), texel(y))) << x << "," << y;

    // Rows whose last pixel centre falls exactly on the far edge (u = 8 texels) still show the edge
    // texel, not the first one of the next row.
    Canvas shifted(8, 8);
    Quad(shifted.Surface(), &view, 0, 0, 8, 8, kWhite, BlendMode::Opaque, 0.5f / 8, 0, 8.5f / 8, 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(shifted.At(x, y), tex.At(std::min(x + 1, 7), y)) << x << "," << y;

    // 40000 texels over 128 pixels: each pixel centre lands a quarter into a texel.
    const Image wide = NamedImage(40000, 1);
    const raster::Image wideView = wide.View();
    Canvas row(128, 1);
    Quad(row.Surface(), &wideView, 0, 0, 128, 1, kWhite, BlendMode::Opaque);
    for (int x = 0; x < 128; ++x)
        ASSERT_EQ(row.At(x, 0), wide.At(int((float(x) + 0.5f) * 40000 / 128), 0)) << x;
}

struct ClipCase {
    const char* name;
    RectInt clip;
};

class Clipping : public ::testing::TestWithParam<ClipCase> {};

// A clip leaves everything outside it alone and draws inside it exactly what the unclipped drawing
// has there: a turned, tinted, half-transparent sprite cut on any side.
TEST_P(Clipping, InsideMatchesTheUnclippedDrawingOutsideIsUntouched) {
    const ClipCase c = GetParam();
    std::mt19937 rng(3);
    Image tex{20, 20, std::vector<Color32>(400)};
    for (Color32& t : tex.pixels) t = Sample(rng);
    const raster::Image view = tex.View();
    auto draw = [&](raster::Surface s) {
        const DeviceVertex a{5.3f, 12.1f, {250, 200, 150, 220}, 0, 0},
            b{30.7f, 3.4f, {250, 200, 150, 220}, 1, 0}, cc{39.2f, 28.8f, {250, 200, 150, 220}, 1, 1},
            d{13.8f, 37.5f, {250, 200, 150, 220}, 0, 1};
        raster::FillTriangle(s, &view, a, b, cc, BlendMode::Alpha);
        raster::FillTriangle(s, &view, a, cc, d, BlendMode::Alpha);
    };
    Canvas whole(44, 42), clipped(44, 42);
    draw(whole.Surface());
    draw(clipped.Surface(c.clip));
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 44; ++x) {
            const bool in =
                x >= c.clip.x && x < c.clip.x + c.clip.width && y >= c.clip.y && y < c.clip.y + c.clip.height;
            ASSERT_EQ(clipped.At(x, y), in ? whole.At(x, y) : kSentinel) << c.name << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Raster, Clipping,
    ::testing::Values(ClipCase{"left_cut", {17, 0, 44, 42}}, ClipCase{"right_cut", {0, 0, 21, 42}},
                      ClipCase{"top_and_bottom", {0, 9, 44, 15}},
                      ClipCase{"one_pixel_column", {23, 0, 1, 42}}, ClipCase{"inner_window", {11, 13, 9, 7}},
                      ClipCase{"empty", {10, 10, 0, 5}}, ClipCase{"beyond_the_surface", {-20, -20, 100, 100}},
                      ClipCase{"off_the_surface", {50, 0, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fills replace pixels within the clip only.
TEST(RasterFill, FillKeepsToTheAreaAndTheClip) {
    Canvas canvas(20, 10);
    const Color32 c{9, 8, 7, 6};
    raster::Fill(canvas.Surface({2, 1, 10, 5}), {5, -3, 100, 5}, c);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool in = x >= 5 && x < 12 && y >= 1 && y < 2;
            ASSERT_EQ(canvas.At(x, y), in ? c : kSentinel) << x << "," << y;
        }
    raster::Fill(canvas.Surface(), {0, 0, 20, 10}, c);
    for (const Color32& p : canvas.pixels) ASSERT_EQ(p, c);
}

// Vertex colours that differ are interpolated across the triangle and tint the texels.
TEST(RasterShading, VertexColoursBlendAcrossTheQuad) {
    Canvas canvas(64, 4, Color32{0, 0, 0, 255});
    const Color32 left{0, 255, 0, 255}, right{255, 0, 0, 255};
    const DeviceVertex a{0, 0, left, 0, 0}, b{64, 0, right, 1, 0}, c{64, 4, right, 1, 1}, d{0, 4, left, 0, 1};
    raster::FillTriangle(canvas.Surface(), nullptr, a, b, c, BlendMode::Opaque);
    raster::FillTriangle(canvas.Surface(), nullptr, a, c, d, BlendMode::Opaque);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x) {
            const float t = (float(x) + 0.5f) / 64.0f;
            const Color32 p = canvas.At(x, y);
            EXPECT_NEAR(p.r, 255 * t, 1.01) << x << "," << y;
            EXPECT_NEAR(p.g, 255 * (1 - t), 1.01) << x << "," << y;
            EXPECT_EQ(p.b, 0);
            EXPECT_EQ(p.a, 255);
        }
}

// Vertices no caller should send draw nothing outside the target and end normally (run under the
// sanitizers, undefined conversions would fail here).
TEST(RasterHostile, NonFiniteHugeAndSliverVerticesStayInBounds) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const Image tex = NamedImage(4, 4);
    const raster::Image view = tex.View();
    const DeviceVertex cases[][3] = {
        {{nan, 0, kWhite, 0, 0}, {10, 0, kWhite, 1, 0}, {0, 10, kWhite, 0, 1}},
        {{-inf, 0, kWhite, 0, 0}, {10, inf, kWhite, 1, 0}, {0, 10, kWhite, 0, 1}},
        {{0, 0, kWhite, 0, 0}, {1e30f, 3, kWhite, 1, 0}, {2, 1e30f, kWhite, 0, 1}},
        {{-1e9f, -1e9f, kWhite, 0, 0}, {1e9f, -1e9f, kWhite, 1, 0}, {0, 1e9f, kWhite, 0, 1}},
        {{1, 1, kWhite, 0, 0}, {9, 9, kWhite, 1e30f, 0}, {1.0001f, 1, kWhite, 0, -1e30f}},
        {{1, 1, kWhite, nan, 0}, {9, 1, kWhite, 1, inf}, {1, 9, kWhite, 0, 1}},
        {{0.5f, 0.5f, kWhite, 0, 0}, {15.5f, 0.5f, kWhite, 1, 0}, {0.5f, 0.5000001f, kWhite, 0, 1}},
    };
    for (const auto& t : cases)
        for (BlendMode mode : {BlendMode::Alpha, BlendMode::Opaque})
            for (const raster::Image* src : {&view, static_cast<const raster::Image*>(nullptr)}) {
                Canvas canvas(24, 24);
                raster::FillTriangle(canvas.Surface({4, 4, 12, 12}), src, t[0], t[1], t[2], mode);
                for (int y = 0; y < 24; ++y)
                    for (int x = 0; x < 24; ++x) {
                        if (x >= 4 && x < 16 && y >= 4 && y < 16) continue;  // inside the clip
                        ASSERT_EQ(canvas.At(x, y), kSentinel)
                            << "case " << (&t - cases) << " at " << x << "," << y;
                    }
            }
}

}  // namespace
