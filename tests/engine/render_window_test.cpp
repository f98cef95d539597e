#include <gtest/gtest.h>

#include <SDL.h>

#include "core/Application.h"
#include "input/Input.h"
#include "render/SpriteRenderer.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using render_testing::Near;

// The windowed device (SDL's renderer, here on the dummy video driver) draws what the headless one draws.
class WindowedTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformOptions o;
        o.headless = false;
        o.audio = false;
        if (!engine::Platform::Install(o) || !engine::Platform::window())
            GTEST_SKIP() << "no video driver here";
        engine::SceneManager::CreateScene("Windowed");
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetBackgroundColor(render_testing::kBackground);
    }
    engine::SpriteRenderer* Square(engine::Vector3 at, float size, Color c, int order) {
        auto* go = engine::GameObject::Create("Square");
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::Sprite::Create(engine::Draw::Solid(16, 16, Color::white()), 16.0f / size));
        r->SetColor(c);
        r->SetSortingOrder(order);
        return r;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(WindowedTest, DrawsTheKnownSceneLikeTheSoftwareRenderer) {
    Square({0, 0, 0}, 2, Color(1, 0, 0), 1);
    Square({0.5f, 0, 0}, 2, Color(0, 0, 1), 0);
    Square({-2, -3, 0}, 2, Color(0, 0, 1, 0.5f), 0);
    Frames(1);
    auto shot = engine::Graphics::CaptureFrame();
    EXPECT_TRUE(Near(shot->GetPixel32(380, 640), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot->GetPixel32(500, 640), Color(0, 0, 1)));
    EXPECT_TRUE(
        Near(shot->GetPixel32(160, 340), Color::Lerp(render_testing::kBackground, Color(0, 0, 1), 0.5f)));
    EXPECT_TRUE(Near(shot->GetPixel32(5, 1275), render_testing::kBackground));
}

TEST_F(WindowedTest, AQuitEventEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(1);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(WindowedTest, FocusLossPausesAndCancelsTouches) {
    std::vector<bool> pauses;
    engine::Application::paused.Add([&](bool p) { pauses.push_back(p); });
    engine::Input::PointerDown(0, {10, 10});
    Frames(1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(engine::Platform::window());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    Frames(1);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    Frames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

}  // namespace
