/*
 * Renders small scenes and compares single pixels with colours worked out by hand, covering
 * sprites, sorting, culling, materials, draw hooks, target textures, screenshots and stamping. In
 * most tests the fixture's Square places a sprite, Render draws a frame, and FramePixel reads from
 * it. The view shows 100 pixels per world unit with the origin at pixel (360, 640), and y grows
 * upwards. Tests that draw into a texture must make it active before reading its pixels, and they
 * clear the active target afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/Application.h"
#include "render/Material.h"
#include "render/Renderer.h"
#include "render_fixture.h"
#include "support/CaseName.h"

namespace {

using engine::Color;
using engine::Vector3;
using render_testing::kBackground;
using render_testing::Near;
using render_testing::RenderTest;

const Color kRed(1, 0, 0), kBlue(0, 0, 1);

TEST_F(RenderTest, AKnownSceneHasTheExpectedPixels) {
    Square({2, 3, 0}, 1, kRed);                    // covers screen x 510..610, y 890..990
    Square({-2, -3, 0}, 2, Color(0, 0, 1, 0.5f));  // half-transparent blue over the background
    Render();
    EXPECT_TRUE(Near(FramePixel(560, 940), kRed));
    // This probe and the next lie 5 pixels outside the square's left and right edges, so a wrong
    // size or a small shift shows up.
    EXPECT_TRUE(Near(FramePixel(505, 940), kBackground));
    EXPECT_TRUE(Near(FramePixel(615, 940), kBackground));
    // At alpha 0.5 the result lies halfway between the background and blue.
    EXPECT_TRUE(Near(FramePixel(160, 340), Color::Lerp(kBackground, kBlue, 0.5f)));
    EXPECT_TRUE(Near(FramePixel(5, 1275), kBackground));
}

struct OverlapCase {
    const char* name;
    int orderA, orderB;
    float zA, zB;
    const char* layerA;
    const char* layerB;
    bool aOnTop;
};

class SortingOverlap : public RenderTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingOverlap, DecidesWhichSpriteShowsWhereTheyOverlap) {
    const OverlapCase c = GetParam();
    // The new layer sorts above Default, which the case with order -5 against 5 relies on.
    engine::SortingLayer::Add("Items");
    // Creation order matters: with equal order and z, the sprite enabled later is drawn on top,
    // and that has to be b. Sprite a covers x 260 to 460 and b covers 310 to 510, so 380 lies in
    // both, 300 just in a and 500 just in b.
    auto* a = Square({0, 0, c.zA}, 2, kRed, c.orderA);
    auto* b = Square({0.5f, 0, c.zB}, 2, kBlue, c.orderB);
    a->SetSortingLayerName(c.layerA);
    b->SetSortingLayerName(c.layerB);
    Render();
    EXPECT_TRUE(Near(FramePixel(380, 640), c.aOnTop ? kRed : kBlue)) << c.name;
    EXPECT_TRUE(Near(FramePixel(300, 640), kRed)) << c.name;   // only a
    EXPECT_TRUE(Near(FramePixel(500, 640), kBlue)) << c.name;  // only b
}

// The camera looks from negative z, so the smaller z is the nearer one. Layer is decided before
// order, and order before z; each case lets the weaker key point the other way or leaves it equal.
INSTANTIATE_TEST_SUITE_P(
    Orders, SortingOverlap,
    ::testing::Values(OverlapCase{"higher order on top", 2, 1, 0, 0, "Default", "Default", true},
                      OverlapCase{"lower order below", -1, 0, 0, 0, "Default", "Default", false},
                      OverlapCase{"order beats z", 1, 0, 5, -5, "Default", "Default", true},
                      OverlapCase{"same order: nearer z on top", 0, 0, -1, 1, "Default", "Default", true},
                      OverlapCase{"same order and z: later enabled on top", 0, 0, 0, 0, "Default", "Default",
                                  false},
                      OverlapCase{"layer beats order", -5, 5, 0, 0, "Items", "Default", true}),
    testing_support::CaseName());

TEST_F(RenderTest, DisabledRenderersAndInactiveObjectsDrawNothing) {
    auto* a = Square({0, 0, 0}, 2, kRed);
    auto* b = Square({-2, 0, 0}, 1, kBlue);
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    Render();
    EXPECT_TRUE(Near(FramePixel(360, 640), kBackground));
    EXPECT_TRUE(Near(FramePixel(160, 640), kBackground));
    // Switching the renderer back on shows that the earlier background pixel came from the
    // disabled state and not from a misplaced square.
    a->SetEnabled(true);
    Render();
    EXPECT_TRUE(Near(FramePixel(360, 640), kRed));
}

TEST_F(RenderTest, CullingMaskHidesOtherLayers) {
    auto* a = Square({0, 0, 0}, 2, kRed);
    a->gameObject().SetLayer(5);
    // Clears the bit of layer 5 alone, so other layers would still be drawn.
    camera->SetCullingMask(~(1u << 5));
    Render();
    EXPECT_TRUE(Near(FramePixel(360, 640), kBackground));
}

TEST_F(RenderTest, RotationScaleAndParentsPlaceTheQuad) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetLocalScale({2, 1, 1});
    auto* a = Square({0, 0, 0}, 1, kRed);
    // Passing false makes the square's values count as local to the parent instead of keeping its
    // world placement; the local position, scale and angles are then set explicitly.
    a->transform().SetParent(&parent->transform(), false);
    a->transform().SetLocalPosition({1, 0, 0});  // world x 3, 2 units wide, 1 high
    a->transform().SetLocalScale({2, 0.5f, 1});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    // 2 x 0.5 turned a quarter upright is 0.5 x 2; the parent's scale widens it to 1 x 2 around x 3.
    Render();
    // The quad should cover pixels 610 to 710 across and 540 to 740 up. The first two probes sit 5
    // pixels inside its lower and upper edges, the other two 10 pixels outside its left and upper
    // ones.
    EXPECT_TRUE(Near(FramePixel(660, 540 + 5), kRed));
    EXPECT_TRUE(Near(FramePixel(660, 735), kRed));
    EXPECT_TRUE(Near(FramePixel(600, 640), kBackground));
    EXPECT_TRUE(Near(FramePixel(660, 750), kBackground));
}

TEST_F(RenderTest, MaterialTintAndOwnCopies) {
    auto* a = Square({-1, 0, 0}, 1.5f, Color::white());
    auto* b = Square({1, 0, 0}, 1.5f, Color::white());
    auto shared = engine::Material::Create("Sprites/Default");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    shared->SetColor(Color(0, 1, 0));
    // Asking for material() gives b a copy of its own, so this colour must not reach the shared
    // material or sprite a. The white sprites let the tint show unchanged.
    b->material().SetColor(Color(1, 0, 1));  // b's own copy; a keeps the shared one
    EXPECT_NE(&b->material(), shared.get());
    Render();
    EXPECT_TRUE(Near(FramePixel(260, 640), Color(0, 1, 0)));
    EXPECT_TRUE(Near(FramePixel(460, 640), Color(1, 0, 1)));
    EXPECT_EQ(shared->color(), Color(0, 1, 0));
}

TEST_F(RenderTest, DrawHooksRunAfterTheCamerasInOrder) {
    Square({0, 0, 0}, 4, kRed);
    std::vector<int> calls;
    // The hooks are added out of order on purpose. They must run by ascending order number, so
    // this one, added first, has to draw last.
    engine::Graphics::AddDrawHook(engine::Graphics::kOverlayOrder, [&](engine::Painter& p) {
        calls.push_back(3);
        p.FillRect({300, 600, 20, 20}, Color(0, 1, 0));
    });
    engine::Graphics::AddDrawHook(10, [&](engine::Painter& p) {
        calls.push_back(2);
        p.FillRect({300, 600, 100, 100}, kBlue);
    });
    const int removed = engine::Graphics::AddDrawHook(0, [&](engine::Painter&) { calls.push_back(9); });
    engine::Graphics::AddDrawHook(-1, [&](engine::Painter&) { calls.push_back(1); });
    // Removal goes by the number that AddDrawHook returned. If it failed, a 9 would show up in the
    // calls.
    engine::Graphics::RemoveDrawHook(removed);
    Render();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Near(FramePixel(310, 610), Color(0, 1, 0)));  // overlay over the canvas
    EXPECT_TRUE(Near(FramePixel(350, 650), kBlue));           // canvas over the world
    // The red square covers 160 to 560 across, and this point lies outside both hook rectangles.
    EXPECT_TRUE(Near(FramePixel(250, 650), kRed));
}

TEST_F(RenderTest, AnInactiveCameraRendersIntoItsTargetWhenAsked) {
    Square({0, 0, 0}, 1, kRed);
    auto* go = engine::GameObject::Create("Capture");
    go->transform().SetPosition({0, 0, -10});
    auto* capture = go->AddComponent<engine::Camera>();
    capture->SetOrthographicSize(1);  // 2 units over the 64-pixel target: the square fills the middle half
    capture->SetBackgroundColor(Color(1, 1, 1));
    auto target = engine::RenderTexture::Create(64, 64);
    capture->SetTargetTexture(target);
    go->SetActive(false);
    Render();  // the frame loop leaves an inactive camera alone

    // The object is active just for the explicit Render call, so the frame loop has no chance to
    // draw with this camera.
    go->SetActive(true);
    capture->Render();
    go->SetActive(false);
    auto picture = engine::Texture2D::Create(64, 64);
    // ReadPixels copies from the active target, so it must be set first. Clearing it afterwards
    // keeps later reads from picking up this texture.
    engine::RenderTexture::SetActive(target.get());
    picture->ReadPixels({0, 0, 64, 64}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    // At 32 pixels per unit, the square covers 16 to 48, so the centre is red while 4 and 60 show
    // the white background.
    EXPECT_TRUE(Near(picture->GetPixel32(32, 32), kRed));
    EXPECT_TRUE(Near(picture->GetPixel32(4, 4), Color(1, 1, 1)));
    EXPECT_TRUE(Near(picture->GetPixel32(60, 32), Color(1, 1, 1)));
    auto sprite = engine::Sprite::Create(picture, engine::Rect(0, 0, 64, 64), {0.5f, 0.5f});
    EXPECT_EQ(sprite->rect().width, 64);
}

TEST_F(RenderTest, ReadPixelsWithoutAnActiveTargetReadsClear) {
    auto picture = engine::Texture2D::Create(4, 4);
    // Filled with red first, so that a clear result proves ReadPixels overwrote the pixels.
    picture->Fill(kRed);
    picture->ReadPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_EQ(picture->GetPixel32(1, 1), engine::Color32{});
}

TEST_F(RenderTest, TheScreenshotIsAReadablePng) {
    Square({0, 0, 0}, 1, kRed);
    Render();
    const std::string path = (dataDir / "shot.png").string();
    ASSERT_TRUE(engine::Graphics::SaveScreenshot(path));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of building a vector.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = engine::Texture2D::Create(1, 1);
    // The texture starts at 1 x 1 and takes its size from the decoded image, which the next checks
    // rely on.
    ASSERT_TRUE(decoded->LoadImage(bytes));
    EXPECT_EQ(decoded->width(), 720);
    EXPECT_EQ(decoded->height(), 1280);
    EXPECT_TRUE(Near(decoded->GetPixel32(360, 640), kRed));
    EXPECT_TRUE(Near(decoded->GetPixel32(10, 10), kBackground));
}

TEST(RenderNullDevice, DrawsNothingAndCapturesClear) {
    engine::LogCapture quiet;
    // No fixture is used here, so the test starts the engine itself and must shut it down at the
    // end.
    engine::Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    engine::SceneManager::CreateScene("Null");
    auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(kRed);
    engine::Engine::AddSubsystem(&engine::Graphics::subsystem());
    engine::Engine::Step(1.0f / 60);
    EXPECT_FALSE(engine::Graphics::device().drawsPixels());
    // The capture still has the size of the screen, but its pixels stay clear in spite of the
    // camera's red background.
    auto shot = engine::Graphics::CaptureFrame();
    EXPECT_EQ(shot->width(), 720);
    EXPECT_EQ(shot->GetPixel32(360, 640), engine::Color32{});
    engine::Engine::Shutdown();
}

}  // namespace

namespace {

TEST_F(RenderTest, BlitThroughTheStampMaterialAddsOneTintedStamp) {
    auto canvas = engine::RenderTexture::Create(100, 80);
    auto scratch = engine::RenderTexture::Create(100, 80);
    engine::Graphics::Copy(*engine::Draw::Solid(100, 80, Color::white()), *canvas);
    auto stamp = engine::Material::Create("Hidden/Stamp");
    stamp->SetTexture("_BrushTex", engine::Draw::Solid(8, 8, Color::white()));
    stamp->SetVector("_sPos", {20, 30, 0, 0});
    stamp->SetVector("_size", {10, 10, 0, 0});
    stamp->SetColor("_color", Color(1, 0, 0, 0.5f));
    // The stamp goes by way of a scratch texture because a blit may not read and write the same
    // target; the copy then brings the result back.
    engine::Graphics::Blit(*canvas, *scratch, stamp.get());
    engine::Graphics::Copy(*scratch, *canvas);

    auto read = engine::Texture2D::Create(100, 80);
    engine::RenderTexture::SetActive(canvas.get());
    read->ReadPixels({0, 0, 100, 80}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    // The stamp covers x 20 to 30 and y 30 to 40. Half-transparent red over white keeps red at 1
    // and halves green and blue. The next two probes lie just beyond its left and upper edges.
    EXPECT_TRUE(Near(read->GetPixel32(25, 35), Color(1, 0.5f, 0.5f)));
    EXPECT_TRUE(Near(read->GetPixel32(19, 35), Color::white()));
    EXPECT_TRUE(Near(read->GetPixel32(25, 41), Color::white()));
    EXPECT_TRUE(Near(read->GetPixel32(70, 70), Color::white()));
}

TEST_F(RenderTest, BlittingATargetIntoItselfIsRefused) {
    auto canvas = engine::RenderTexture::Create(10, 10);
    engine::Graphics::Blit(*canvas, *canvas);
    // The call must return normally and leave a warning in the log.
    EXPECT_TRUE(log->Contains("source is the target", engine::LogLevel::Warning));
}

}  // namespace
