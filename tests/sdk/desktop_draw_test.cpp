// What the desktop shows of the stand-ins: banner strips while shown and filled, the full-screen overlay
// over everything, and the click that skips it without reaching the game.
#include <gtest/gtest.h>

#include "admob/BannerView.h"
#include "admob/Control.h"
#include "admob/FullScreenAd.h"
#include "common/Overlay.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "input/Input.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "support/Fixture.h"
#include "ui/Screen.h"

namespace {

const engine::Color kBackground = engine::Color::FromRGBA8(200, 220, 240);

class DesktopDrawTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformOptions options;
        options.width = 360;  // a small screen keeps software drawing quick
        options.height = 640;
        // A fatal failure here makes the framework skip the test body, so nothing is sampled
        // without a screen.
        ASSERT_TRUE(engine::Platform::Install(options));
        engine::SceneManager::CreateScene("Test");
        auto* go = engine::GameObject::Create("Main Camera");
        go->transform().SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetBackgroundColor(kBackground);
    }

    void TearDown() override {
        engine::Screen::Reset();  // the small screen is this suite's own
        EngineTest::TearDown();
    }

    // Captures a new frame at each call. The tests count y from the bottom edge: the bottom banner
    // is expected at y 4 and plain background at y 636 of 640.
    engine::Color32 Pixel(int x, int y) { return engine::Graphics::CaptureFrame()->GetPixel32(x, y); }
    bool IsBackground(engine::Color32 c) { return c == engine::Color32::From(kBackground); }

    // The callback fills the local through a reference, so the frame has to run before the return.
    // The result stays null if no ad arrives, which is why callers assert it.
    std::shared_ptr<sdk::admob::InterstitialAd> LoadedInterstitial() {
        sdk::admob::Control::QueueLoad(sdk::admob::Format::Interstitial, sdk::admob::LoadOutcome::Fill());
        std::shared_ptr<sdk::admob::InterstitialAd> ad;
        sdk::admob::InterstitialAd::Load("unit", sdk::admob::AdRequest(), [&](auto a, auto) { ad = a; });
        Frames(1);
        return ad;
    }
};

TEST_F(DesktopDrawTest, AShownFilledBannerDrawsAStripAtItsEdge) {
    using namespace sdk::admob;
    auto view = BannerView::Create("banner", AdSize::CurrentOrientationAnchoredAdaptive(AdSize::kFullWidth),
                                   AdPosition::Bottom);
    // A failed load comes first, to show that a created view paints nothing until it holds an ad.
    Control::QueueLoad(Format::Banner, LoadOutcome::Fail(2, "offline"));
    view->LoadAd(AdRequest());
    Frames(1);
    EXPECT_TRUE(IsBackground(Pixel(180, 4))) << "nothing without an ad";
    Control::QueueLoad(Format::Banner, LoadOutcome::Fill());
    view->LoadAd(AdRequest());
    Frames(1);
    EXPECT_FALSE(IsBackground(Pixel(180, 4)));
    // A sample next to the corner shows that the strip reaches the side of the screen.
    EXPECT_FALSE(IsBackground(Pixel(3, 3)));
    EXPECT_TRUE(IsBackground(Pixel(180, 320)));
    EXPECT_TRUE(IsBackground(Pixel(180, 636)));
    view->Hide();
    Frames(1);
    EXPECT_TRUE(IsBackground(Pixel(180, 4)));
}

TEST_F(DesktopDrawTest, TheOverlayCoversTheScreenWhileUp) {
    auto ad = LoadedInterstitial();
    ASSERT_TRUE(ad);
    ad->Show();
    Frames(1);
    const auto covered = Pixel(180, 40);
    EXPECT_FALSE(IsBackground(covered));
    EXPECT_LT(covered.r, 60) << "a dark cover";
    sdk::Overlay::Get().Skip();
    Frames(1);
    EXPECT_TRUE(IsBackground(Pixel(180, 40)));
}

TEST_F(DesktopDrawTest, AClickSkipsOnItsReleaseAndAPressFromBeforeDoesNot) {
    engine::Input::PointerDown(0, {100, 100});  // the press that asked for the ad
    Frames(1);
    auto ad = LoadedInterstitial();
    ASSERT_TRUE(ad);
    ad->Show();
    engine::Input::PointerUp(0, {100, 100});
    Frames(2);
    EXPECT_TRUE(sdk::Overlay::Get().isOpen()) << "a release of an earlier press does not skip";

    engine::Input::PointerDown(0, {180, 320});
    Frames(1);
    EXPECT_TRUE(sdk::Overlay::Get().isOpen()) << "the press alone does not close it";
    engine::Input::PointerUp(0, {180, 320});
    Frames(1);
    EXPECT_FALSE(sdk::Overlay::Get().isOpen());
    // Closing the overlay must also let the game run again.
    EXPECT_FALSE(engine::Engine::frozen());
}

}  // namespace
