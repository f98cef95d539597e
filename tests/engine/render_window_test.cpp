#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/Audio.h"
#include "core/Application.h"
#include "core/Routine.h"
#include "core/Time.h"
#include "core/Wait.h"
#include "input/Input.h"
#include "render/RendererChoice.h"
#include "render/SdlRenderDevice.h"
#include "render/SoftwareRenderDevice.h"
#include "render/SpriteRenderer.h"
#include "render_fixture.h"
#include "support/CaseName.h"

namespace {

using engine::Color;
using render_testing::Near;

// A scene of three squares whose picture is known, drawn by whichever device the test installs.
class KnownSceneTest : public testing_support::EngineTest {
protected:
    void MakeScene() {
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
    void ExpectKnownPicture() {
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
    engine::Camera* camera = nullptr;
};

// The window (here on the dummy video driver) draws what the headless device draws.
class WindowedTest : public KnownSceneTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformOptions o;
        o.headless = false;
        o.audio = false;
        if (!engine::Platform::Install(o) || !engine::Platform::window())
            GTEST_SKIP() << "no video driver here";
        MakeScene();
    }
};

TEST_F(WindowedTest, DrawsTheKnownScene) { ExpectKnownPicture(); }

// Without a GPU SDL's renderer is a software one, and the engine's faster rasteriser draws the frames.
TEST_F(WindowedTest, ASoftwareRendererOnlyShowsFramesTheEngineDraws) {
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(engine::Platform::window()), &info), 0);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    EXPECT_EQ(dynamic_cast<engine::SoftwareRenderDevice*>(&engine::Graphics::device()) != nullptr, software)
        << info.name;
    EXPECT_EQ(dynamic_cast<engine::SdlRenderDevice*>(&engine::Graphics::device()) != nullptr, !software)
        << info.name;
}

// PIBO_RENDERER forces either device, SDL's software driver asked for by name means the engine's
// rasteriser unless SDL's renderer is asked for too, and each device draws the known scene in the window.
// (The dummy video driver has no GPU renderer: SDL's own is reached through its software driver.)
struct AskedCase {
    const char* name;
    const char* request;  // PIBO_RENDERER
    const char* driver;   // SDL_RENDER_DRIVER; null: unset
    bool engineDraws;
};

class AskedRendererTest : public KnownSceneTest, public testing::WithParamInterface<AskedCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const AskedCase& c = GetParam();
        ASSERT_EQ(setenv(engine::RendererChoice::kVariable, c.request, 1), 0);
        if (c.driver) {
            ASSERT_EQ(setenv(SDL_HINT_RENDER_DRIVER, c.driver, 1), 0);
        }
        engine::PlatformOptions o;
        o.headless = false;
        o.audio = false;
        const bool installed = engine::Platform::Install(o);
        unsetenv(engine::RendererChoice::kVariable);
        unsetenv(SDL_HINT_RENDER_DRIVER);
        if (!installed || !engine::Platform::window()) GTEST_SKIP() << "no video driver here";
        MakeScene();
    }
};

TEST_P(AskedRendererTest, PicksTheAskedDeviceAndDrawsTheKnownScene) {
    EXPECT_EQ(dynamic_cast<engine::SoftwareRenderDevice*>(&engine::Graphics::device()) != nullptr,
              GetParam().engineDraws);
    EXPECT_EQ(dynamic_cast<engine::SdlRenderDevice*>(&engine::Graphics::device()) != nullptr,
              !GetParam().engineDraws);
    ExpectKnownPicture();
}

const AskedCase kAsked[] = {{"software asked", "software", nullptr, true},
                            {"software driver", "", "software", true},
                            {"gpu asked over the software driver", "gpu", "software", false},
                            {"unknown word chooses as auto", "fast", "software", true}};
INSTANTIATE_TEST_SUITE_P(Asked, AskedRendererTest, testing::ValuesIn(kAsked), testing_support::CaseName());

// SDL's renderer draws the known scene too (a window with a GPU uses it; here it runs in software on a
// surface, which needs no video driver).
class SdlDeviceTest : public KnownSceneTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::Install({});
        surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        engine::Graphics::SetDevice(std::make_unique<engine::SdlRenderDevice>(renderer));
        MakeScene();
    }
    void TearDown() override {
        EngineTest::TearDown();  // the device's renderer goes before its surface
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
};

TEST_F(SdlDeviceTest, DrawsTheKnownScene) { ExpectKnownPicture(); }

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

// Losing focus puts the game in the background: game time, physics, routines and sound stand still, and
// the touch it cut short is not a release. Focus back, everything goes on.
class Background : public engine::Component {
public:
    void Update() override {
        ++updates;
        releases += engine::Input::GetMouseButtonUp(0);
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    int updates = 0, fixedUpdates = 0, releases = 0;
    std::vector<bool> pauses;
};

engine::Routine CountFrames(int* count) {
    for (;;) {
        co_await engine::NextFrame();
        ++*count;
    }
}

TEST_F(WindowedTest, InTheBackgroundTimeAndSoundStandStillAndTheCutTouchDropsNothing) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<Background>();
    int resumes = 0;
    probe->StartCoroutine(CountFrames(&resumes));
    engine::Input::PointerDown(0, {10, 10});  // a drag in progress
    Frames(2);
    auto focus = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(engine::Platform::window());
        e.window.event = event;
        SDL_PushEvent(&e);
    };

    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});  // the save on losing focus hangs on this
    EXPECT_TRUE(engine::Audio::device().paused());
    const float time = engine::Time::time(), unscaled = engine::Time::unscaledTime();
    const int updates = probe->updates, fixed = probe->fixedUpdates, resumed = resumes;
    Frames(30);
    EXPECT_EQ(engine::Time::time(), time);
    EXPECT_EQ(engine::Time::unscaledTime(), unscaled);
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(probe->fixedUpdates, fixed);
    EXPECT_EQ(resumes, resumed);
    EXPECT_TRUE(engine::Audio::device().paused());

    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(3);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine::Audio::device().paused());
    EXPECT_GT(engine::Time::time(), time);
    EXPECT_GT(probe->updates, updates);
    EXPECT_GT(probe->fixedUpdates, fixed);
    EXPECT_GT(resumes, resumed);
    EXPECT_EQ(probe->releases, 0);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

// Pointer events reach the game in logical screen pixels, under the pointer, whatever the window's size:
// real SDL events through the platform's event pump, with the window letterboxed taller and wider.
TEST_F(WindowedTest, PointerEventsLandUnderThePointerAtEveryWindowSize) {
    SDL_Window* window = engine::Platform::window();
    const Uint32 id = SDL_GetWindowID(window);
    struct Size {
        int w, h;
    };
    for (Size size : {Size{585, 1040}, Size{1000, 1100}}) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        SDL_SetWindowSize(window, size.w, size.h);
        Frames(1);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        ASSERT_EQ(w, size.w);
        // Where the logical screen sits in the window: scaled to fit, centred.
        const float k = std::min(w / 720.0f, h / 1280.0f);
        const float left = (w - 720 * k) / 2, top = (h - 1280 * k) / 2;
        auto windowX = [&](float x) { return static_cast<int>(std::lround(left + x * k)); };
        auto windowY = [&](float y) { return static_cast<int>(std::lround(top + y * k)); };

        for (float x : {360.0f, 700.0f}) {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            e.button.x = windowX(x);
            e.button.y = windowY(300);
            SDL_PushEvent(&e);
            Frames(1);
            ASSERT_EQ(engine::Input::touchCount(), 1);
            EXPECT_NEAR(engine::Input::GetTouch(0).position.x, x, 2.0f);
            EXPECT_NEAR(engine::Input::GetTouch(0).position.y, 1280 - 300, 2.0f);
            e.type = SDL_MOUSEBUTTONUP;
            e.button.state = SDL_RELEASED;
            SDL_PushEvent(&e);
            Frames(1);
        }

        SDL_Event f{};
        f.type = SDL_FINGERDOWN;
        f.tfinger.windowID = id;
        f.tfinger.fingerId = 7;
        f.tfinger.x = (left + 600 * k) / static_cast<float>(w);
        f.tfinger.y = (top + 1000 * k) / static_cast<float>(h);
        SDL_PushEvent(&f);
        Frames(1);
        ASSERT_EQ(engine::Input::touchCount(), 1);
        EXPECT_NEAR(engine::Input::GetTouch(0).position.x, 600, 2.0f);
        EXPECT_NEAR(engine::Input::GetTouch(0).position.y, 1280 - 1000, 2.0f);
        f.type = SDL_FINGERUP;
        SDL_PushEvent(&f);
        Frames(1);
    }
}

}  // namespace
