// What does not move is drawn once into a still layer and each frame starts from it: the frames are pixel
// for pixel those that drawing everything again gives, right after any kind of change and once the layer
// has formed again over it; and the layer takes only leading draws that have repeated for a few frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "render/Draw.h"
#include "render/Painter.h"
#include "render/RasterDraws.h"
#include "render/SoftwareRenderDevice.h"
#include "render/StillLayer.h"
#include "render_fixture.h"
#include "support/CaseName.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Graphics;
using engine::SpriteRenderer;
using engine::StillLayer;

// Enough frames for the layer to form: it takes draws that have repeated kStillFrames times.
constexpr int kFormed = StillLayer::kStillFrames + 3;

// What a change may touch.
struct Board {
    std::shared_ptr<engine::Texture2D> backdrop;
    SpriteRenderer* glass = nullptr;
    std::vector<SpriteRenderer*> items;
    engine::Camera* camera = nullptr;
};

// A board as the game draws it: a gradient backdrop stretched over the screen, a translucent glass, items,
// one item that moves every frame, drawn last, and a label redrawn each frame: its texture changes after
// a draw of it, which draws the frame's draws so far and leaves the rest of the frame uncompared, and
// then it is drawn again at a place that moves.
class StillLayerScene : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        board.camera = camera;
        auto& backdrop = board.backdrop;
        backdrop = engine::Texture2D::Create(64, 128);
        engine::Draw::VerticalGradient(*backdrop, engine::Rect(0, 0, 64, 128), Color(1, 0.87f, 0.84f),
                                       Color(0.8f, 0.9f, 1));
        backdrop->Apply();
        Add({0, 0, 0}, engine::Sprite::Create(backdrop, 64.0f / 7.2f), Color::white(), -20);
        board.glass =
            Add({0, -1, 0}, engine::Sprite::Create(engine::Draw::Solid(54, 62, Color(1, 1, 1, 0.3f)), 10),
                Color::white(), -10);
        for (int i = 0; i < 4; ++i)
            board.items.push_back(
                Add({-2.0f + static_cast<float>(i) * 1.3f, -3.0f + static_cast<float>(i % 2), 0},
                    engine::Sprite::Create(engine::Draw::Ball(40 + 8 * i, Color(1, 0.5f, 0.2f), true), 30),
                    Color(1, 1, 1, 0.9f), 0));
        Graphics::AddDrawHook(0, [this](engine::Painter& painter) {
            const Color ink(0.9f, 0.2f, static_cast<float>(frameIndex % 10) / 10.0f);
            label->Fill(ink);
            painter.DrawTexture(*label, engine::Rect(20, 1200, 64, 32));
            label->Fill(ink);
            painter.DrawTexture(*label,
                                engine::Rect(100, 100 + 7.0f * static_cast<float>(frameIndex), 64, 32));
        });
        mover = Add({0, 0, 0}, engine::Sprite::Create(engine::Draw::Ball(48, Color(0.2f, 0.5f, 1), true), 30),
                    Color::white(), 50);
    }

    SpriteRenderer* Add(engine::Vector3 at, std::shared_ptr<engine::Sprite> sprite, Color color, int order) {
        auto* go = engine::GameObject::Create("Sprite");
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetColor(color);
        r->SetSortingOrder(order);
        return r;
    }

    // Frame `index`: the mover has its place for that frame.
    void Frame(int index) {
        frameIndex = index;
        mover->transform().SetPosition({-3.0f + 0.05f * static_cast<float>(index), 2.5f, 0});
        Frames(1);
    }

    Board board;
    SpriteRenderer* mover = nullptr;
    std::shared_ptr<engine::Texture2D> label = engine::Texture2D::Create(8, 4);
    int frameIndex = 0;
};

struct Change {
    const char* name;
    void (*apply)(Board&);
};

const Change kChanges[] = {
    {"nothing", [](Board&) {}},
    {"a sprite moves",
     [](Board& s) {
         s.items[1]->transform().SetPosition({0.4f, -2.2f, 0});
     }},
    {"a sprite's colour", [](Board& s) { s.items[0]->SetColor(Color(0.3f, 1, 0.3f, 0.7f)); }},
    {"a texture's pixels",
     [](Board& s) {
         engine::Draw::FillCircle(*s.backdrop, {32, 64}, 20, Color(0.2f, 0.2f, 0.8f));
         s.backdrop->Apply();
     }},
    {"the camera moves",
     [](Board& s) {
         s.camera->transform().SetPosition({0.25f, -0.5f, -10});
     }},
    {"the camera's colour", [](Board& s) { s.camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.1f)); }},
    {"the screen size", [](Board&) { Graphics::SetScreenSize(600, 1000); }},
    {"a sprite goes", [](Board& s) { s.glass->SetEnabled(false); }},
    {"the drawing order", [](Board& s) { s.items[3]->SetSortingOrder(-15); }},
};

// A change, how many frames are drawn after it, and how many threads help draw.
class StillLayerFrames : public StillLayerScene,
                         public testing::WithParamInterface<std::tuple<Change, int, int>> {};

TEST_P(StillLayerFrames, MatchTheFrameDrawnAfresh) {
    const auto& [change, after, threads] = GetParam();
    Graphics::SetDevice(std::make_unique<engine::SoftwareRenderDevice>(nullptr, threads));
    int index = 0;
    for (; index < kFormed; ++index) Frame(index);
    change.apply(board);
    for (int i = 0; i < after; ++i) Frame(index++);
    const auto withLayer = Graphics::CaptureFrame();

    // A new device has no layer: it draws everything.
    Graphics::SetDevice(std::make_unique<engine::SoftwareRenderDevice>(nullptr, threads));
    Frame(index - 1);
    const auto afresh = Graphics::CaptureFrame();
    ASSERT_EQ(withLayer->width(), afresh->width());
    ASSERT_EQ(withLayer->height(), afresh->height());
    EXPECT_TRUE(withLayer->GetPixels32() == afresh->GetPixels32());
}

std::string FramesName(const testing::TestParamInfo<StillLayerFrames::ParamType>& info) {
    const auto& [change, after, threads] = info.param;
    return testing_support::TestName(std::string(change.name) + " then " + std::to_string(after) +
                                     " frames with " + std::to_string(threads) + " helpers");
}

INSTANTIATE_TEST_SUITE_P(Changes, StillLayerFrames,
                         testing::Combine(testing::ValuesIn(kChanges), testing::Values(1, kFormed),
                                          testing::Values(0, 3)),
                         FramesName);

// The plan, over lists of draws made by hand into a 4 x 4 target.
class StillLayerPlan : public testing::Test {
protected:
    // A clear, then `sprites` one-triangle draws of one texture, the k-th at x offset `at[k]`.
    engine::RasterDraws List(const std::vector<float>& at, bool clearFirst = true) {
        engine::RasterDraws list;
        const engine::raster::Surface surface{pixels.data(), 4, 4, {0, 0, 4, 4}};
        if (clearFirst)
            list.draws.push_back({surface,
                                  {},
                                  0,
                                  false,
                                  true,
                                  engine::BlendMode::Opaque,
                                  {0, 0, 4, 4},
                                  Color32{0, 0, 0, 255},
                                  0,
                                  0,
                                  0,
                                  4});
        for (float x : at) {
            const engine::DeviceVertex a{x, 0, {255, 255, 255, 255}, 0, 0},
                b{x + 2, 0, {255, 255, 255, 255}, 1, 0}, c{x, 2, {255, 255, 255, 255}, 0, 1};
            list.draws.push_back({surface,
                                  {texels.data(), 1, 1},
                                  version,
                                  true,
                                  false,
                                  engine::BlendMode::Alpha,
                                  {},
                                  {},
                                  list.triangles.size(),
                                  1,
                                  0,
                                  2});
            list.triangles.push_back({a, b, c});
        }
        return list;
    }
    StillLayer::Plan Draw(StillLayer& layer, const std::vector<float>& at, bool clearFirst = true) {
        auto list = List(at, clearFirst);
        const StillLayer::Plan plan = layer.Prepare(list);
        if (plan.kept > plan.restored) layer.Keep(pixels.data(), 0, 4);
        layer.Finish(list, plan);
        return plan;
    }
    std::vector<Color32> pixels = std::vector<Color32>(16);
    std::vector<Color32> texels = std::vector<Color32>(1, Color32{255, 0, 0, 255});
    uint64_t version = 7;
};

TEST_F(StillLayerPlan, KeepsTheLeadingDrawsOnceTheyRepeatAndStartsLaterFramesFromThem) {
    StillLayer layer;
    for (int i = 1; i < StillLayer::kStillFrames; ++i) {
        const auto plan = Draw(layer, {0, 1, 2});
        EXPECT_EQ(plan.kept, 0u) << "frame " << i;
        EXPECT_EQ(plan.restored, 0u) << "frame " << i;
    }
    EXPECT_EQ(Draw(layer, {0, 1, 2}).kept, 4u);
    const auto next = Draw(layer, {0, 1, 2});
    EXPECT_EQ(next.restored, 4u);
    EXPECT_EQ(next.kept, 0u);
}

TEST_F(StillLayerPlan, AChangeEndsTheLayerWhereItIsAndTheLayerFormsAgainBeforeIt) {
    StillLayer layer;
    for (int i = 0; i < kFormed; ++i) Draw(layer, {0, 1, 2});
    EXPECT_EQ(Draw(layer, {0, 1.5f, 2}).restored, 0u);  // the second sprite moved: the layer is stale
    for (int i = 2; i < StillLayer::kStillFrames; ++i) EXPECT_EQ(Draw(layer, {0, 1.5f, 2, 3}).kept, 0u);
    // The moved sprite has repeated since; the one added last has not, so it stays out.
    const auto formed = Draw(layer, {0, 1.5f, 2, 3});
    EXPECT_EQ(formed.kept, 4u);
    EXPECT_EQ(Draw(layer, {0, 1.5f, 2, 3.5f}).restored, 4u);
}

TEST_F(StillLayerPlan, NewPixelsOfATextureEndTheLayer) {
    StillLayer layer;
    for (int i = 0; i < kFormed; ++i) Draw(layer, {0, 1});
    ++version;
    const auto plan = Draw(layer, {0, 1});
    EXPECT_EQ(plan.restored, 0u);
    EXPECT_EQ(plan.kept, 0u);
}

TEST_F(StillLayerPlan, ListsThatDoNotStartWithAClearAreNotCompared) {
    StillLayer layer;
    for (int i = 0; i < kFormed; ++i) {
        const auto plan = Draw(layer, {0, 1}, false);
        EXPECT_FALSE(plan.counted);
        EXPECT_EQ(plan.kept, 0u);
    }
    // Nor do they break the frames' run.
    for (int i = 0; i < kFormed; ++i) Draw(layer, {0, 1});
    Draw(layer, {2}, false);
    EXPECT_EQ(Draw(layer, {0, 1}).restored, 3u);
}

}  // namespace
