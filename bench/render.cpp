// Cost of one frame drawn by the processor at 720 x 1280, by each of the two devices that can do it on the
// same frames: the engine's rasteriser (SoftwareRenderDevice) and SDL's software renderer drawing on an
// SDL surface (SdlRenderDevice over SDL_CreateSoftwareRenderer, what a window without a GPU gets from SDL).
// The frames: the board full (150 item sprites with alpha and 10 running particle effects), and a menu
// screen (a full-screen opaque copy and twelve panels). A game frame ends with the device's Present: the SDL
// device's copies the frame onto its surface, which the rasteriser's off-screen device need not do.
// The rasteriser draws on its worker threads as well (raster) or alone on the calling thread
// (raster_alone, what a single core gets), so times are wall-clock and CPU time counts every thread.
// The board's items lie still, as on a board at rest, and the rasteriser's still layer keeps them; with a
// camera that moves every frame (the third argument 1) nothing repeats, and every frame is drawn whole.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "render/SdlRenderDevice.h"
#include "render/SoftwareRenderDevice.h"
#include "render/TextRasterizer.h"
#include "support/RenderScenes.h"

namespace {

using namespace engine;

enum class Device { Raster, RasterAlone, SdlSoftware };

// A headless engine drawing with `device` into the 720 x 1280 frame, for one benchmark.
class BenchEngine {
public:
    explicit BenchEngine(Device device) {
        Engine::Init({.headless = true, .seed = 7, .saveDir = ""});
        Platform::Install({});
        if (device == Device::RasterAlone)
            Graphics::SetDevice(std::make_unique<SoftwareRenderDevice>(nullptr, 0));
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

    bool ready(Device device) const { return device != Device::SdlSoftware || renderer_; }

    // Both devices hold draws back until something needs the pixels: draw what is held.
    static void Finish() { Graphics::device().Flush(); }

private:
    LogCapture quiet_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // owned by the device
};

void BM_FrameWithBoard(benchmark::State& state, Device device) {
    BenchEngine engine(device);
    if (!engine.ready(device)) return state.SkipWithError("no SDL software renderer");
    testing_support::BuildBoard(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 60; ++i) Engine::Step(1.0f / 60);  // effects reach their steady state
    Transform& camera = Camera::main()->transform();
    const bool moving = state.range(2) != 0;
    int frame = 0;
    for (auto _ : state) {
        if (moving) camera.SetPosition({0.01f * static_cast<float>(++frame % 2), 0, -10});
        Engine::Step(1.0f / 60);
    }
    state.SetLabel("ms per frame");
}
BENCHMARK_CAPTURE(BM_FrameWithBoard, raster, Device::Raster)
    ->Args({150, 10, 0})
    ->Args({150, 10, 1})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_FrameWithBoard, raster_alone, Device::RasterAlone)
    ->Args({150, 10, 0})
    ->Args({150, 10, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_FrameWithBoard, sdl_software, Device::SdlSoftware)
    ->Args({150, 10, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// A menu's worth of screen-space drawing (testing_support::MenuScreen).
void BM_ScreenPanels(benchmark::State& state, Device device) {
    BenchEngine engine(device);
    if (!engine.ready(device)) return state.SkipWithError("no SDL software renderer");
    const testing_support::MenuScreen menu;
    for (auto _ : state) {
        menu.Draw();
        engine.Finish();
    }
    state.SetLabel("ms per screen");
}
BENCHMARK_CAPTURE(BM_ScreenPanels, raster, Device::Raster)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ScreenPanels, raster_alone, Device::RasterAlone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ScreenPanels, sdl_software, Device::SdlSoftware)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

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
