// The heads-up display on a phone with a notch and a banner: its score, preview and menu button stay
// inside the safe rectangle, nothing of it is drawn over the insets, and the banner lifts the fitted area.
#include <gtest/gtest.h>

#include <string>

#include "core/Find.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameVariables.h"
#include "kelbo/ads/KelboAdManager.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "render/Texture.h"
#include "support/Fixture.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"
#include "ui/Screen.h"

namespace {

constexpr engine::SafeAreaInsets kNotch{.left = 30, .right = 30, .top = 90, .bottom = 40};

class HudSafeAreaTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Platform::Install({}));  // headless, drawing with the software renderer
        engine::Screen::SetSafeAreaInsets(kNotch);
        Game::RegisterGamePlayScene();
        engine::SceneManager::LoadScene(Game::SceneConst::GamePlayScene);
        Seconds(0.5f);
    }

    static engine::RectTransform* Named(const std::string& name) {
        for (auto* rt : engine::FindObjectsOfType<engine::RectTransform>())
            if (rt->gameObject().name() == name) return rt;
        return nullptr;
    }
    static engine::Rect ScreenRect(const std::string& name) {
        engine::RectTransform* rt = Named(name);
        EXPECT_NE(rt, nullptr) << name;
        return rt ? engine::RectTransformUtility::GetScreenRect(*rt) : engine::Rect();
    }
};

TEST_F(HudSafeAreaTest, TheTopControlsStayInsideTheSafeRectangle) {
    const engine::Rect safe = engine::Screen::safeArea();
    ASSERT_EQ(safe, engine::Rect(30, 40, 660, 1150));
    for (const char* name : {"MenuButton", "ScoreLabel", "Score", "NextLabel", "NextItem"}) {
        const engine::Rect r = ScreenRect(name);
        EXPECT_GE(r.xMin(), safe.xMin()) << name;
        EXPECT_LE(r.xMax(), safe.xMax()) << name;
        EXPECT_LE(r.yMax(), safe.yMax()) << name;
    }
}

TEST_F(HudSafeAreaTest, NothingOfTheDisplayIsDrawnOverTheNotch) {
    auto* hud = engine::FindObjectOfType<engine::Canvas>();
    ASSERT_NE(hud, nullptr);
    Frames(1);
    auto withHud = engine::Graphics::CaptureFrame();
    hud->SetEnabled(false);
    Frames(1);
    auto withoutHud = engine::Graphics::CaptureFrame();
    ASSERT_TRUE(withHud && withoutHud);
    const int height = engine::Screen::height();
    int differing = 0;
    for (int y = height - static_cast<int>(kNotch.top); y < height; ++y)
        for (int x = 0; x < engine::Screen::width(); ++x)
            if (withHud->GetPixel32(x, y) != withoutHud->GetPixel32(x, y)) ++differing;
    EXPECT_EQ(differing, 0);

    // The display does draw just under the notch: the comparison can tell it apart.
    differing = 0;
    for (int y = height - static_cast<int>(kNotch.top) - 80; y < height - static_cast<int>(kNotch.top); ++y)
        for (int x = 0; x < engine::Screen::width(); ++x)
            if (withHud->GetPixel32(x, y) != withoutHud->GetPixel32(x, y)) ++differing;
    EXPECT_GT(differing, 500);
}

TEST_F(HudSafeAreaTest, ABannerTallerThanTheBottomInsetLiftsTheFittedArea) {
    // The test is the banner's only writer from here on.
    engine::Object::Destroy(&engine::FindObjectOfType<Kelbo::KelboAdManager>()->gameObject());
    Frames(1);
    Game::GameVariables::Get().bannerSize->Value({720, 150});
    Frames(2);
    EXPECT_NEAR(ScreenRect("SafeArea").yMin(), 150.0f, 0.5f);
    Game::GameVariables::Get().bannerSize->Value({720, 20});
    Frames(2);
    EXPECT_NEAR(ScreenRect("SafeArea").yMin(), kNotch.bottom, 0.5f);
}

}  // namespace
