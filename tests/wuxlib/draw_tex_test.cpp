// Painting on a texture: stamps per stroke move, the pointer-to-canvas mapping, colour and size values,
// real paint on the software device, reset, and a second set-up releasing the first canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui_fixture.h"
#include "input/InputSimulator.h"
#include "render/Graphics.h"
#include "render/Material.h"
#include "render/Painter.h"
#include "ui/RawImage.h"
#include "wuxlib/draw/DrawTex.h"

namespace {

using engine::Vector2;
using WUXLib::BrushStats;
using WUXLib::DrawTex;

// Shared with the shader's callback, which captures nothing. SetUp points it at the current test's
// vector and TearDown sets it back to null, so a stamp outside a test is copied but not recorded.
std::vector<engine::Vector4>* gStamps = nullptr;

// A stamping shader that records where each stamp went and copies the canvas.
const engine::Shader* CountingShader() {
    // Static, so the shader is registered once per process and later calls return the same
    // pointer.
    static const engine::Shader* shader = engine::Shader::Register(
        {"Test/CountingStamp", nullptr,
         [](engine::Painter& p, const engine::Material& m, engine::Texture& source) {
             // _sPos is the lower corner of the stamp's square, not its centre, so tests add half
             // the stamp size to get back to the pointer.
             if (gStamps) gStamps->push_back(m.GetVector("_sPos"));
             // The opaque copy keeps the canvas contents unchanged from stamp to stamp.
             p.DrawTexture(source,
                           engine::Rect(0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())),
                           engine::Color::white(), {0, 0, 1, 1}, engine::BlendMode::Opaque);
         }});
    return shader;
}

class DrawTexTest : public ui_testing::UiTest {
protected:
    // The paper and brush exist before any canvas does. Each test chooses its own material and
    // then calls Setup, directly or through Counting.
    void SetUp() override {
        UiTest::SetUp();
        gStamps = &stamps;
        auto* root = engine::GameObject::Create<engine::RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();  // overlay, no scaler: canvas units are screen pixels
        auto* go = engine::GameObject::Create<engine::RectTransform>("Paper", &root->transform());
        paper = dynamic_cast<engine::RectTransform*>(&go->transform());
        paper->SetPivot({0, 0});
        paper->SetAnchoredPosition({-300, -200});  // lower-left corner at screen (60, 440)
        image = go->AddComponent<engine::RawImage>();
        brushTexture = engine::Draw::Solid(64, 64, engine::Color::white());
        draw.SetDrawImage(image);
        // One texture pixel per canvas unit, so pointer distances in the tests read directly as
        // canvas pixels.
        draw.SetDimensity(1);
    }
    void TearDown() override {
        gStamps = nullptr;
        UiTest::TearDown();
    }
    // The brush has alpha 0.5, ignores moves under 2 pixels, starts filling gaps above 10 and
    // takes about one fill stamp per 3 pixels.
    void Counting() {
        draw.SetBlitMaterial(std::make_shared<engine::Material>(CountingShader()));
        draw.Setup({600, 400}, BrushStats({brushTexture}, 0.5f, 2, 10, 3));
    }
    // Takes a canvas pixel, adds the paper's screen corner and runs one frame so that the new
    // position is in place before the draw call.
    void PointerAt(Vector2 canvasPixel) {
        input.Move({60 + canvasPixel.x, 440 + canvasPixel.y});
        Frames(1);
    }
    // Reads the pixel back from the device: ReadPixels takes the active render texture, so the
    // canvas is made active for the copy and released again afterwards.
    engine::Color CanvasPixel(int x, int y) {
        auto copy = engine::Texture2D::Create(draw.CurrentTex()->width(), draw.CurrentTex()->height());
        engine::RenderTexture::SetActive(draw.CurrentTex().get());
        copy->ReadPixels({0, 0, copy->width(), copy->height()}, 0, 0);
        engine::RenderTexture::SetActive(nullptr);
        return copy->GetPixel(x, y);
    }

    engine::RectTransform* paper = nullptr;
    engine::RawImage* image = nullptr;
    std::shared_ptr<engine::Texture2D> brushTexture;
    DrawTex draw;
    std::vector<engine::Vector4> stamps;
    engine::InputSimulator input;
};

struct MoveCase {
    std::string name;
    float distance;
    std::vector<float> stampsAtX;  // in order: the new point first, then the fill from the old one
};
class StrokeMoves : public DrawTexTest, public testing::WithParamInterface<MoveCase> {};

// Distances 1.5, 5 and above 10 cover the three outcomes: nothing, one stamp, or a stamp plus
// fill. The fill values match floor(distance / 3) evenly spaced points rounded up: 12 gives 4
// points 2.4 apart, so 102.4, 104.8, 107.2 and 109.6 become 103, 105, 108 and 110.
TEST_P(StrokeMoves, StampByDistance) {
    Counting();
    draw.SetBrushSize(0.5f);  // half = 16 pixels
    PointerAt({100, 50});
    draw.StartDrawSession();
    ASSERT_EQ(stamps.size(), 1u);
    // Starting the session already stamps once; clearing leaves just what the move adds.
    stamps.clear();
    PointerAt({100 + GetParam().distance, 50});
    draw.UpdateDraw();
    std::vector<float> xs;
    for (const auto& s : stamps) xs.push_back(s.x + 16);
    EXPECT_EQ(xs, GetParam().stampsAtX);
}

INSTANTIATE_TEST_SUITE_P(Brush_2_10_3, StrokeMoves,
                         testing::Values(MoveCase{"Slow", 1.5f, {}}, MoveCase{"Single", 5, {105}},
                                         MoveCase{"FastFillsThree", 11, {111, 103, 106, 109}},
                                         MoveCase{"FastFillsFour", 12, {112, 103, 105, 108, 110}}),
                         [](const auto& info) { return info.param.name; });

// The first move of 1.2 is under the minimum and must not become the new reference point. If it
// did, the second move would also measure 1.2 and nothing would be stamped.
TEST_F(DrawTexTest, SmallMovesAddUpUntilTheyReachTheMinimum) {
    Counting();
    PointerAt({100, 50});
    draw.StartDrawSession();
    stamps.clear();
    PointerAt({101.2f, 50});
    draw.UpdateDraw();
    PointerAt({102.4f, 50});  // 2.4 from the last accepted sample
    draw.UpdateDraw();
    EXPECT_EQ(stamps.size(), 1u);
}

TEST_F(DrawTexTest, AJumpingStrokeFillsTheWholeGap) {
    Counting();
    PointerAt({10, 10});
    draw.StartDrawSession();
    stamps.clear();
    PointerAt({310, 10});  // 300 pixels: the stamp there and 100 between
    draw.UpdateDraw();
    EXPECT_EQ(stamps.size(), 101u);
}

// 400 / 3 is cut to 133 rows, and the mapping uses that whole size: half-way up is 66.5, not
// 66.67, a difference the tolerance can tell.
TEST_F(DrawTexTest, ThePointerMapsToCanvasPixelsFromThePivot) {
    draw.SetDimensity(3);
    Counting();
    EXPECT_EQ(draw.TextureDimensions(), (WUXLib::PixelPos{200, 133}));
    Vector2 q;
    draw.GetPixelByMousePosition({60 + 300, 440 + 200}, q);
    EXPECT_NEAR(q.x, 100, 1e-3f);
    EXPECT_NEAR(q.y, 66.5f, 1e-3f);
    draw.GetPixelByMousePosition({60, 440}, q);
    EXPECT_EQ(q, (Vector2{0, 0}));
}

// The brush texture is 64 pixels wide, so size 0.3 gives a square of 64 * 0.3 = 19.2. Centred on
// 100, its corner lies at 100 - 9.6 = 90.4.
TEST_F(DrawTexTest, ColourTakesTheBrushAlphaAndSizeSetsTheStampSquare) {
    Counting();
    draw.SetColor({1, 0, 0, 1});
    EXPECT_EQ(draw.BlitMaterial()->GetColor("_color"), (engine::Color{1, 0, 0, 0.5f}));
    draw.SetBrushSize(0.3f);
    EXPECT_NEAR(draw.BlitMaterial()->GetVector("_size").x, 19.2f, 1e-4f);
    draw.Stamp({100, 100});
    EXPECT_NEAR(draw.BlitMaterial()->GetVector("_sPos").x, 90.4f, 1e-4f);
    EXPECT_NEAR(draw.BlitMaterial()->GetVector("_sPos").y, 90.4f, 1e-4f);
}

TEST_F(DrawTexTest, StampsPaintTheCanvasAndResetMakesItWhiteAgain) {
    auto material = engine::Material::Create("Hidden/Stamp");
    material->SetTexture("_BrushTex", brushTexture);
    draw.SetBlitMaterial(material);
    draw.Setup({200, 100}, BrushStats({brushTexture}, 1, 2, 10, 3));
    EXPECT_EQ(CanvasPixel(50, 50), engine::Color::white());
    // A 16 pixel square around (50, 50), far from the pixel at x = 150 that has to stay white.
    draw.SetBrushSize(0.25f);
    draw.Stamp({50, 50});
    const engine::Color painted = CanvasPixel(50, 50);
    EXPECT_LT(painted.r, 0.1f);  // black paint
    EXPECT_EQ(CanvasPixel(150, 50), engine::Color::white());
    draw.ResetImage();
    EXPECT_EQ(CanvasPixel(50, 50), engine::Color::white());

    // Holding the pointer keeps the old canvas object alive past the second Setup, so its device
    // state can still be asked for.
    auto first = draw.CurrentTex();
    ASSERT_TRUE(first->IsCreated());
    draw.Setup({200, 100}, BrushStats({brushTexture}, 1, 2, 10, 3));
    EXPECT_FALSE(first->IsCreated());  // the earlier canvas gave its device copy back
    EXPECT_NE(draw.CurrentTex(), first);
    EXPECT_EQ(image->texture(), draw.CurrentTex());
}

}  // namespace
