#pragma once
// A headless engine with the platform installed (software renderer off screen, input, null audio) and
// an empty scene with a main camera that maps 100 pixels to one world unit on the 720 x 1280 screen.
#include "core/GameObject.h"
#include "core/Scene.h"
#include "render/Camera.h"
#include "render/Draw.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "render/SpriteRenderer.h"
#include "support/Fixture.h"

namespace render_testing {

inline const engine::Color kBackground = engine::Color::FromRGBA8(200, 220, 240);

class RenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Platform::Install({}));
        engine::SceneManager::CreateScene("Test");
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetBackgroundColor(kBackground);
    }

    // A square sprite of `size` world units in one colour, at `position`.
    engine::SpriteRenderer* Square(engine::Vector3 position, float size, engine::Color color, int order = 0) {
        auto* go = engine::GameObject::Create("Square");
        go->transform().SetPosition(position);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(
            engine::Sprite::Create(engine::Draw::Solid(16, 16, engine::Color::white()), 16.0f / size));
        r->SetColor(color);
        r->SetSortingOrder(order);
        return r;
    }

    // The pixel of the last frame at a screen point (y up).
    engine::Color32 FramePixel(int x, int y) {
        if (!frame) frame = engine::Graphics::CaptureFrame();
        return frame->GetPixel32(x, y);
    }
    void Render() {
        frame.reset();
        Frames(1);
    }

    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Texture2D> frame;
};

// Colours compared with a tolerance of a few steps (blending rounds).
inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color expected, int tolerance = 3) {
    const engine::Color32 e = engine::Color32::From(expected);
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, e.r) || off(actual.g, e.g) || off(actual.b, e.b) || off(actual.a, e.a))
        return ::testing::AssertionFailure()
               << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
               << int(actual.a) << ") expected (" << int(e.r) << ", " << int(e.g) << ", " << int(e.b) << ", "
               << int(e.a) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace render_testing
