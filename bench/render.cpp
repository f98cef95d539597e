// Cost of one frame drawn by the processor at 720 x 1280, by each of the two devices that can do it on the
// same frames: the engine's rasteriser (SoftwareRenderDevice) and SDL's software renderer drawing on an
// SDL surface (SdlRenderDevice over SDL_CreateSoftwareRenderer, what a window without a GPU gets from SDL).
// The frames: the board full (150 item sprites with alpha and 10 running particle effects), and a menu
// screen (a full-screen opaque copy and twelve panels). A game frame ends with the device's Present: the SDL
// device's copies the frame onto its surface, which the rasteriser's off-screen device need not do.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "render/Camera.h"
#include "render/Draw.h"
#include "render/Graphics.h"
#include "render/Painter.h"
#include "render/ParticleSystem.h"
#include "render/Platform.h"
#include "render/SdlRenderDevice.h"
#include "render/SpriteRenderer.h"
#include "render/TextRasterizer.h"

namespace {

using namespace engine;

enum class Device { Raster, SdlSoftware };

// A headless engine drawing with `device` into the 720 x 1280 frame, for one benchmark.
class BenchEngine {
public:
    explicit BenchEngine(Device device) {
        Engine::Init({.headless = true, .seed = 7, .saveDir = ""});
        Platform::Install({});
        if (device == Device::SdlSoftware) {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, Graphics::screenWidth(), Graphics::screenHeight(),
                                                      32, SDL_PIXELFORMAT_RGBA32);
            renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
            if (renderer_) Graphics::SetDevice(std::make_unique<SdlRenderDevice>(renderer_));
        }
    }
    ~BenchEngine() {
        Engine::Shutdown();  // the device, with its renderer, goes before the surface it draws on
        SDL_FreeSurface(surface_);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    bool ready(Device device) const { return device == Device::Raster || renderer_; }

    // SDL's renderer queues its drawing until something needs the pixels: run what is queued.
    void Finish() const {
        if (renderer_) SDL_RenderFlush(renderer_);
    }

private:
    LogCapture quiet_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // owned by the device
};

void BuildBoard(int items, int effects) {
    SceneManager::CreateScene("Bench");
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
    // Eleven item looks, as the game makes them, shared by the sprites.
    std::vector<std::shared_ptr<Sprite>> looks;
    for (int id = 0; id <= 10; ++id) {
        const float hue = static_cast<float>(id) / 10.0f;
        auto tex =
            Draw::Ball(64 + id * 24, Color(1.0f - hue * 0.5f, 0.6f + hue * 0.2f, 0.4f + hue * 0.5f), true);
        looks.push_back(Sprite::Create(tex, 100));
    }
    for (int i = 0; i < items; ++i) {
        auto* go = GameObject::Create("Item");
        const int id = i % 6;  // mostly small items, as on a real board
        go->transform().SetPosition(
            {-4.5f + static_cast<float>(i % 10), -8.0f + static_cast<float>(i / 10), 0});
        go->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(looks[static_cast<size_t>(id)]);
        r->SetColor(Color(1, 1, 1, 0.9f));
    }
    for (int i = 0; i < effects; ++i) {
        auto* go = GameObject::Create("Effect");
        go->SetActive(false);
        go->transform().SetPosition({-4.0f + static_cast<float>(i), 2, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.loop = true;
        ps->main.startLifetime = MinMax(0.5f, 1.0f);
        ps->main.startSpeed = MinMax(1, 3);
        ps->main.startSize = MinMax(0.2f, 0.5f);
        ps->main.gravityModifier = 0.3f;
        ps->emission.rateOverTime = 40;
        ps->sizeOverLifetime.enabled = true;
        ps->colorOverLifetime.enabled = true;
        go->SetActive(true);
    }
}

void BM_FrameWithBoard(benchmark::State& state, Device device) {
    BenchEngine engine(device);
    if (!engine.ready(device)) return state.SkipWithError("no SDL software renderer");
    BuildBoard(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 60; ++i) Engine::Step(1.0f / 60);  // effects reach their steady state
    for (auto _ : state) Engine::Step(1.0f / 60);
    state.SetLabel("ms per frame");
}
BENCHMARK_CAPTURE(BM_FrameWithBoard, raster, Device::Raster)
    ->Args({150, 10})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameWithBoard, sdl_software, Device::SdlSoftware)
    ->Args({150, 10})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// A menu's worth of screen-space drawing: a full-screen opaque copy of a backdrop, then twelve
// rounded panels drawn one texel to one pixel, untinted, with alpha.
void BM_ScreenPanels(benchmark::State& state, Device device) {
    BenchEngine engine(device);
    if (!engine.ready(device)) return state.SkipWithError("no SDL software renderer");
    auto backdrop = Draw::Solid(Graphics::screenWidth(), Graphics::screenHeight(), Color(0.9f, 0.85f, 0.8f));
    auto panel = Draw::Panel(512, 256, 40, Color(1, 1, 1, 0.85f), Color(0.3f, 0.3f, 0.4f), 6);
    RenderTexture& frame = Graphics::frame();
    for (auto _ : state) {
        Graphics::Copy(*backdrop, frame);
        Painter painter(frame);
        for (int i = 0; i < 12; ++i)
            painter.DrawTexture(*panel, Rect(104, static_cast<float>(40 + i * 100), 512, 256));
        engine.Finish();
    }
    state.SetLabel("ms per screen");
}
BENCHMARK_CAPTURE(BM_ScreenPanels, raster, Device::Raster)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenPanels, sdl_software, Device::SdlSoftware)->Unit(benchmark::kMillisecond);

void BM_TextRasterizeUncached(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        TextStyle style;
        style.size = 48;
        style.outline = 3;
        benchmark::DoNotOptimize(TextRasterizer::Render(std::to_string(n++), style));
    }
}
BENCHMARK(BM_TextRasterizeUncached)->Unit(benchmark::kMicrosecond);

}  // namespace
