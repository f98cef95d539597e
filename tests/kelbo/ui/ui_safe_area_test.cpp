// Fitting a full-screen rectangle to the safe area, the banner and world-space bounds: the anchors for
// known screens, the strict thresholds, the simulated devices, and the inputs that must not be applied.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelbo/ui/UISafeArea.h"
#include "kelbo/ui/ui_fixture.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"

using namespace Kelbo;
using engine::Vector2;

namespace {

// Fits a rectangle to the usable part of the screen and checks it as anchors, which are pixels
// divided by the screen size: a top inset of 80 on 2400 gives an upper anchor of 2320 / 2400. Fit
// sets up the screen, configures the component while it is inactive, then activates it and runs a
// frame. Tests store the result in area, which Banner needs when it changes the size and notifies
// the component. Later changes are picked up on the next frame or applied by calling ApplySafeArea
// directly.
class UISafeAreaTest : public kelbo_ui_testing::FrameworkTest {
protected:
    // Screen of `w` x `h` pixels with insets; the component reads `banner` as its banner size.
    UISafeArea* Fit(int w, int h, engine::SafeAreaInsets insets, bool top, bool bottom) {
        engine::Screen::SetResolution(w, h);
        engine::Screen::SetSafeAreaInsets(insets);
        // Without a banner at first, the anchors after Fit show the insets alone.
        banner.SetAuthoredValue({0, 0});
        auto* go = engine::GameObject::Create<engine::RectTransform>("SafeArea", &canvas->transform());
        // Kept inactive until the flags and the banner reference are set, so that the first
        // application already uses them.
        go->SetActive(false);
        auto* area = go->AddComponent<UISafeArea>();
        area->bannerTop = top;
        area->bannerBottom = bottom;
        area->bannerSize = Vector2Reference(&banner);
        go->SetActive(true);
        rect = dynamic_cast<engine::RectTransform*>(&go->transform());
        Frames(1);
        return area;
    }
    // Reads area, so the result of Fit must have been stored before the first call.
    void Banner(float height) {
        banner.Value({1080, height});
        area->OnBannerSizeChanged();
        Frames(1);
    }
    // The tolerance of 1e-6 is about 0.0024 pixels on a height of 2400, enough for rounding but
    // far below a pixel.
    void ExpectAnchors(Vector2 min, Vector2 max) {
        EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-6f);
        EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-6f);
        EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-6f);
        EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-6f);
    }

    Vector2Variable banner;
    UISafeArea* area = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(UISafeAreaTest, ABottomBannerTallerThanTheInsetLiftsTheLowerAnchor) {
    area = Fit(1080, 2400, {.top = 80}, false, true);
    ExpectAnchors({0, 0}, {1, 2320.0f / 2400});
    Banner(150);
    // 150 / 2400 = 0.0625. The upper anchor keeps its inset because the banner is set for the
    // bottom only.
    ExpectAnchors({0, 0.0625f}, {1, 2320.0f / 2400});
}

TEST_F(UISafeAreaTest, TheLargerOfInsetAndBannerWinsTheyAreNotAdded) {
    area = Fit(1080, 2400, {.bottom = 200}, false, true);
    Banner(150);
    // 200 beats 150 and gives 0.083; added together they would give 350 / 2400, about 0.146.
    ExpectAnchors({0, 200.0f / 2400}, {1, 1});
}

TEST_F(UISafeAreaTest, ATopBannerPushesTheUpperAnchorOnlyWhenTallerThanTheInset) {
    area = Fit(1080, 2400, {.top = 80}, true, false);
    Banner(150);
    ExpectAnchors({0, 0}, {1, 0.9375f});
    // 60 is less than the inset of 80, so the inset decides again and the anchor returns from
    // 0.9375 to 2320 / 2400.
    Banner(60);
    ExpectAnchors({0, 0}, {1, 2320.0f / 2400});
}

TEST_F(UISafeAreaTest, BannerChangesCountOnlyAboveOneHundredthOfAPixel) {
    area = Fit(1080, 2400, {}, false, true);
    Banner(150);
    ExpectAnchors({0, 150.0f / 2400}, {1, 1});
    Banner(150.005f);
    rect->SetAnchorMin({0, 0});  // a re-application would write it back
    Frames(1);
    ExpectAnchors({0, 0}, {1, 1});
    // More than 0.01 away from both 150 and 150.005, so it counts whichever of the two it is
    // compared with.
    Banner(150.02f);
    ExpectAnchors({0, 150.02f / 2400}, {1, 1});
}

TEST_F(UISafeAreaTest, WorldBoundsCapTheAnchorsAndConformOffIgnoresTheInsets) {
    area = Fit(1080, 2400, {.left = 100, .right = 100}, false, false);
    auto* topBound = engine::GameObject::Create("Top");
    // The orthographic size is half the visible height, so 0.6 of it above the centre lies at (0.6
    // + 1) / 2 = 0.8 of the view.
    topBound->transform().SetPosition({0, camera->orthographicSize() * 0.6f, 0});  // viewport y 0.8
    area->AlignToWorldSpaceTopTrans(topBound->transform());
    Frames(1);
    ExpectAnchors({100.0f / 1080, 0}, {980.0f / 1080, 0.8f});
    area->conformX = false;
    // Applied directly, without waiting for a frame. The side insets drop out while the cap of 0.8
    // from the world bound stays.
    area->ApplySafeArea(area->GetSafeArea());
    ExpectAnchors({0, 0}, {1, 0.8f});
}

TEST_F(UISafeAreaTest, AnchorsThatAreNegativeOrNotANumberAreNotWritten) {
    area = Fit(1080, 2400, {}, false, true);
    // The lower x anchor would be -50 / 1080. The upper one would be a valid 1030 / 1080, yet it
    // stays at 1, so one bad anchor holds back the whole set.
    area->ApplySafeArea({-50, 0, 1080, 2400});
    ExpectAnchors({0, 0}, {1, 1});
    // NaN compares false with everything, so a check for negative anchors written as x < 0 would
    // let it through.
    area->ApplySafeArea({std::numeric_limits<float>::quiet_NaN(), 0, 1080, 2400});
    ExpectAnchors({0, 0}, {1, 1});
    EXPECT_FALSE(std::isnan(rect->anchorMin().x));
}

TEST_F(UISafeAreaTest, SimulatedDevicesUseTheirPortraitAndLandscapeTables) {
    // Chosen before Fit, because Fit already runs the frame in which the area is applied.
    UISafeArea::Sim = SimDevice::iPhoneX;
    area = Fit(1125, 2436, {}, false, false);
    ExpectAnchors({0, 102.0f / 2436}, {1, 2304.0f / 2436});
    engine::Screen::SetResolution(2436, 1125);  // turned: the landscape entry
    Frames(1);
    ExpectAnchors({132.0f / 2436, 63.0f / 1125}, {2304.0f / 2436, 1});
    UISafeArea::Sim = SimDevice::Pixel3XL_LSR;
    Frames(1);
    // The fractions use the simulated device's own width of 2960, although the screen is still
    // 2436 wide.
    ExpectAnchors({171.0f / 2960, 0}, {(171.0f + 2789.0f) / 2960, 1});
}

TEST_F(UISafeAreaTest, AppliesOnlyOnChangeAndLogsWhenAsked) {
    area = Fit(1080, 2400, {}, false, true);
    // Switched on after Fit has applied the area once, so the three quiet frames show that an
    // unchanged area is not applied again.
    area->logging = true;
    Frames(3);
    EXPECT_FALSE(log->Contains("New safe area applied"));
    // The height drops from 2400 to 2300 while y stays 0, since y is measured from the bottom.
    engine::Screen::SetSafeAreaInsets({.top = 100});
    Frames(1);
    EXPECT_TRUE(log->Contains(
        "New safe area applied to SafeArea: x=0, y=0, w=1080, h=2300 on full extents w=1080, h=2400"));
}

TEST_F(UISafeAreaTest, AnObjectWithoutAUIRectangleIsLoggedAndRemoved) {
    auto* go = engine::GameObject::Create("Plain");
    // A handle can still be asked whether the object is alive after its removal; the raw pointer
    // would dangle.
    const engine::Handle<engine::GameObject> handle(go);
    go->AddComponent<UISafeArea>();
    Frames(1);
    EXPECT_TRUE(log->Contains("Plain has no RectTransform", engine::LogLevel::Error));
    EXPECT_FALSE(engine::IsAlive(handle));
}

}  // namespace
