/*
 * Checks the values that fit a UI to a display: safe area, density, orientation, canvas scale
 * factor, native image size and the alpha test for touches. The screen's settings are changed
 * through static calls and read back, or passed on to a scaler or an image under a canvas. Tables
 * of cases carry the arithmetic, and the last test sends real taps through the input simulator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/Sprite.h"
#include "ui/CanvasScaler.h"
#include "ui/Screen.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasScaler;
using engine::Rect;
using engine::SafeAreaInsets;
using engine::Screen;
using engine::ScreenOrientation;

class ScreenTest : public ui_testing::UiTest {
protected:
    // Screen is changed through static calls and not held by the fixture, so it is reset here to
    // keep one test's resolution, insets or density out of the next.
    void TearDown() override {
        Screen::Reset();
        UiTest::TearDown();
    }
};

TEST_F(ScreenTest, SafeAreaIsTheScreenLessTheInsets) {
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
    // The order is left, right, top, bottom: the width is 1080 - 10 - 20 = 1050, the height 2400 -
    // 80 - 40 = 2280, and y starts at the bottom inset of 40.
    Screen::SetSafeAreaInsets({10, 20, 80, 40});
    EXPECT_EQ(Screen::safeArea(), (Rect{10, 40, 1050, 2280}));
    // Insets larger than the screen leave an empty area on the screen, never a negative one.
    Screen::SetSafeAreaInsets({2000, 0, 3000, 0});
    const Rect r = Screen::safeArea();
    EXPECT_GE(r.width, 0);
    EXPECT_GE(r.height, 0);
    EXPECT_LE(r.xMax(), 1080);
    EXPECT_LE(r.yMax(), 2400);
    // Nonsense insets are dropped.
    Screen::SetSafeAreaInsets({-5, NAN, INFINITY, 30});
    // Values are judged one by one: the negative, NaN and infinite ones become 0 while the valid
    // 30 is kept.
    EXPECT_EQ(Screen::safeAreaInsets(), (SafeAreaInsets{0, 0, 0, 30}));
}

TEST_F(ScreenTest, DensityIsTheConfiguredOneOrTheDisplays) {
    // Read before any override, so that it can be compared once the override is cleared.
    const float display = Screen::dpi();
    EXPECT_GT(display, 0);
    Screen::SetDpi(420);
    EXPECT_EQ(Screen::dpi(), 420);
    Screen::SetDpi(NAN);  // back to the display's
    EXPECT_EQ(Screen::dpi(), display);
}

TEST_F(ScreenTest, OrientationFollowsTheShape) {
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetResolution(1280, 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

// The text order is top, bottom and then optionally left, right, which differs from the struct's
// order: "80,40,10,12.5" gives {10, 12.5, 80, 40}. A number too large for a float, such as 1e40,
// is refused.
TEST(ScreenInsets, ParseAcceptsTwoOrFourNumbersOnly) {
    struct Case {
        const char* text;
        bool ok;
        SafeAreaInsets insets;
    } cases[] = {
        {"80,40", true, {0, 0, 80, 40}},
        {"80,40,10,12.5", true, {10, 12.5f, 80, 40}},
        {"0,0", true, {}},
        {"80", false, {}},
        {"80,40,10", false, {}},
        {"80,-1", false, {}},
        {"80,,40", false, {}},
        {"80,40x", false, {}},
        {"", false, {}},
        {"1e40,0", false, {}},
    };
    for (const Case& c : cases) {
        // Starts with values no row expects, so a failed parse that wrote to its output would
        // show.
        SafeAreaInsets out{1, 1, 1, 1};
        EXPECT_EQ(Screen::ParseSafeAreaInsets(c.text, out), c.ok) << c.text;
        const SafeAreaInsets expected = c.ok ? c.insets : SafeAreaInsets{1, 1, 1, 1};
        EXPECT_EQ(out, expected) << c.text;
    }
}

// The factor is width / 720 at match 0 and height / 1280 at match 1. Between them the blend is
// geometric: at 1080 x 2400 and 0.5 it is sqrt(1.5 x 1.875), about 1.6771, where a plain average
// would give 1.6875.
TEST_F(ScreenTest, ScalerFactorFollowsWidthHeightOrABlend) {
    auto* scaler = MakeCanvas()->GetComponent<CanvasScaler>();
    struct Case {
        float width, height, match, factor;
    } cases[] = {
        {720, 1280, 0, 1},
        {1080, 1920, 0, 1.5f},
        {1080, 1920, 1, 1.5f},
        {1080, 2400, 0, 1.5f},
        {1080, 2400, 1, 1.875f},
        {1080, 2400, 0.5f, std::sqrt(1.5f * 1.875f)},
        {360, 1280, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.width, c.height), c.factor, 1e-4f)
            << c.width << "x" << c.height;
    }
    // In this mode the screen size plays no part and the set factor is returned as it is.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    EXPECT_EQ(scaler->ComputeScaleFactor(1080, 2400), 2);
}

TEST_F(ScreenTest, NativeSizeFollowsTheSpritePixelsAndDensity) {
    auto texture = engine::Texture2D::Create(64, 32);
    auto* image = Box(MakeCanvas(), "icon", {0, 0}, {10, 10});
    auto* rt = RT(image);
    // Spread anchors would add their span to the size, so SetNativeSize has to bring them
    // together; the first row is the one that shows it.
    rt->SetAnchorMin({0.2f, 0.2f});
    rt->SetAnchorMax({0.8f, 0.9f});
    struct Case {
        float ppu;
        float w, h;
    } cases[] = {{100, 64, 32}, {200, 32, 16}, {50, 128, 64}};
    // The size is pixels x 100 / pixels per unit, so 64 x 32 at 200 becomes 32 x 16.
    for (const Case& c : cases) {
        image->SetSprite(engine::Sprite::Create(texture, c.ppu));
        image->SetNativeSize();
        EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
        EXPECT_NEAR(rt->rect().width, c.w, 1e-4f) << c.ppu;
        EXPECT_NEAR(rt->rect().height, c.h, 1e-4f) << c.ppu;
    }
}

TEST_F(ScreenTest, AlphaThresholdLetsTouchesThroughTransparentPixels) {
    auto texture = engine::Texture2D::Create(2, 1);
    texture->SetPixel(0, 0, engine::Color(1, 1, 1, 0.05f));
    texture->SetPixel(1, 0, engine::Color(1, 1, 1, 1));
    engine::Canvas* canvas = MakeCanvas();
    Box(canvas, "behind", {0, 0}, {400, 200})->gameObject().AddComponent<ui_testing::Recorder>(&events);
    auto* image = Box(canvas, "picture", {0, 0}, {400, 200});
    image->gameObject().AddComponent<ui_testing::Recorder>(&events);
    image->SetSprite(engine::Sprite::Create(texture));
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    // The picture covers x from 160 to 560, so 260 falls on the left texel, whose alpha of 0.05 is
    // below the threshold of 0.1, and the touch goes to the box behind.
    Tap({260, 640});  // the transparent half
    Tap({460, 640});  // the opaque half
    // The log also holds the down, up, enter and exit events, so clicks are picked out before
    // comparing.
    std::vector<std::string> clicks;
    for (auto& e : events)
        if (e.ends_with(":click")) clicks.push_back(e);
    EXPECT_EQ(clicks, (std::vector<std::string>{"behind:click", "picture:click"}));
}

}  // namespace
