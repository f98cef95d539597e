// The software device holds draws back and draws them together later: whatever happens in between, the
// pixels are those of drawing each at once. A texture changed or released after a draw, a target drawn
// from, clears and presenting all see the draws made before them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "render/Graphics.h"
#include "render/Painter.h"
#include "render/Platform.h"
#include "render/SoftwareRenderDevice.h"
#include "support/CaseName.h"
#include "support/Fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Graphics;
using engine::Painter;
using engine::Rect;
using engine::Texture2D;

constexpr Color32 kRed32{255, 0, 0, 255}, kBlue32{0, 0, 255, 255};
const Color kRed(1, 0, 0), kBlue(0, 0, 1);

// The frame's pixel at (x, y), y up.
Color32 FramePixel(int x, int y) { return Graphics::CaptureFrame()->GetPixel32(x, y); }

std::shared_ptr<Texture2D> OnePixel(Color c) {
    auto t = Texture2D::Create(1, 1);
    t->Fill(c);
    return t;
}

class HeldDraws : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Platform::Install({}));
        // Helpers, so that the full-frame draws below go through the bands on several threads.
        Graphics::SetDevice(std::make_unique<engine::SoftwareRenderDevice>(nullptr, 2));
    }
    static Rect LeftHalf() { return {0, 0, 360, 1280}; }
    static Rect RightHalf() { return {360, 0, 360, 1280}; }
};

struct ChangeCase {
    const char* name;
    // Changes `texture`, red so far, to blue; may replace it (a released texture).
    std::function<void(std::shared_ptr<Texture2D>& texture)> change;
};

class TextureChangedAfterADraw : public HeldDraws, public testing::WithParamInterface<ChangeCase> {};

TEST_P(TextureChangedAfterADraw, LeavesTheEarlierDrawAsItWas) {
    auto texture = OnePixel(kRed);
    {
        Painter painter(Graphics::frame());
        painter.DrawTexture(*texture, LeftHalf());
        GetParam().change(texture);
        painter.DrawTexture(*texture, RightHalf());
    }
    EXPECT_EQ(FramePixel(100, 640), kRed32);
    EXPECT_EQ(FramePixel(600, 640), kBlue32);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TextureChangedAfterADraw,
    testing::Values(ChangeCase{"Fill", [](auto& t) { t->Fill(kBlue); }},
                    ChangeCase{"SetPixel", [](auto& t) { t->SetPixel(0, 0, kBlue); }},
                    ChangeCase{"SetPixels32", [](auto& t) { t->SetPixels32({kBlue32}); }},
                    ChangeCase{"BlendPixel", [](auto& t) { t->BlendPixel(0, 0, kBlue, 1); }},
                    ChangeCase{"raw pixels", [](auto& t) { *t->data() = kBlue32; }},
                    ChangeCase{"LoadImage",
                               [](auto& t) { ASSERT_TRUE(t->LoadImage(OnePixel(kBlue)->EncodeToPNG())); }},
                    ChangeCase{"released", [](auto& t) { t = OnePixel(kBlue); }}),
    testing_support::CaseName{});

TEST_F(HeldDraws, ADrawFromATargetSeesWhatWasDrawnIntoIt) {
    auto target = engine::RenderTexture::Create(64, 64);
    Painter(*target).Clear(kRed);
    Painter frame(Graphics::frame());
    frame.Clear(kBlue);
    frame.DrawTexture(*target, LeftHalf());
    EXPECT_EQ(FramePixel(100, 640), kRed32);
    EXPECT_EQ(FramePixel(600, 640), kBlue32);
}

TEST_F(HeldDraws, AClearPaintsOverWhatWasDrawnWithinItsClipOnly) {
    Painter painter(Graphics::frame());
    painter.FillRect({0, 0, 720, 1280}, kRed);
    painter.SetClip(LeftHalf());
    painter.Clear(kBlue);
    painter.ClearClip();
    painter.FillRect({0, 0, 720, 100}, Color(0, 1, 0));
    EXPECT_EQ(FramePixel(100, 640), kBlue32);
    EXPECT_EQ(FramePixel(600, 640), kRed32);
    EXPECT_EQ(FramePixel(600, 50), (Color32{0, 255, 0, 255}));
    painter.Clear(kBlue);
    EXPECT_EQ(FramePixel(600, 640), kBlue32);
    EXPECT_EQ(FramePixel(600, 50), kBlue32);
}

class RecordingPresenter final : public engine::FramePresenter {
public:
    explicit RecordingPresenter(std::vector<Color32>& shown) : shown_(shown) {}
    void Show(const Color32* pixels, int width, int height) override {
        shown_.assign(pixels, pixels + static_cast<size_t>(width) * height);
    }

private:
    std::vector<Color32>& shown_;
};

TEST_F(HeldDraws, PresentShowsEveryDrawMadeBeforeIt) {
    std::vector<Color32> shown;
    Graphics::SetDevice(
        std::make_unique<engine::SoftwareRenderDevice>(std::make_unique<RecordingPresenter>(shown), 2));
    Painter(Graphics::frame()).FillRect(RightHalf(), kRed);
    Graphics::device().Present(Graphics::frame());
    ASSERT_EQ(shown.size(), size_t(720) * 1280);
    EXPECT_EQ(shown[640 * 720 + 600], kRed32);
    EXPECT_EQ(shown[640 * 720 + 100], (Color32{}));
}

TEST_F(HeldDraws, ADeviceThatGraphicsDoesNotHoldDrawsAtOnce) {
    // Textures tell only Graphics's device of their end, so another device must not keep their pixels.
    engine::SoftwareRenderDevice device(nullptr, 2);
    engine::RenderTexture target(720, 1280);
    device.SetTarget(target);
    auto texture = OnePixel(kRed);
    const engine::DeviceVertex v[4] = {
        {0, 0, kRed32, 0, 0}, {720, 0, kRed32, 1, 0}, {720, 1280, kRed32, 1, 1}, {0, 1280, kRed32, 0, 1}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    device.DrawGeometry(texture.get(), v, 4, quad, 6, engine::BlendMode::Alpha);
    texture.reset();
    Color32 pixel{};
    ASSERT_TRUE(device.ReadPixels({10, 10, 1, 1}, &pixel));
    EXPECT_EQ(pixel, kRed32);
}

}  // namespace
