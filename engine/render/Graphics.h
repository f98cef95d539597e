#pragma once
// The frame's picture: the render device, the frame target (the screen in logical pixels), the draw
// hooks that run after the world cameras, captures and blits. Main thread only.
//
// Each frame's Render phase: cameras that have a target texture draw into it; the frame is cleared and
// every other enabled camera draws the world into it, by depth; then the draw hooks run by their order
// (UI canvases by sorting order, SDK overlays at kOverlayOrder and above); then the frame is presented.
#include <functional>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "render/Painter.h"
#include "render/RenderDevice.h"
#include "render/Texture.h"

namespace engine {

class Material;

class Graphics {
public:
    using DrawHook = std::function<void(Painter&)>;
    // Orders of draw hooks: canvases use their sorting order (well below this); overlays draw above.
    static constexpr int kOverlayOrder = 1 << 20;

    // The device in use: a null device until the platform installs one. Not owned by callers.
    static RenderDevice& device();
    static void SetDevice(std::unique_ptr<RenderDevice> device);

    // The logical screen (720 x 1280 unless the platform says otherwise), in pixels.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);
    // The target the frame is drawn into; screenWidth() x screenHeight().
    static RenderTexture& frame();

    // Adds a hook that draws into the frame after the cameras; equal orders run in the order added.
    // Returns an id for RemoveDrawHook. A hook may add or remove hooks; changes apply from the next frame.
    static int AddDrawHook(int order, DrawHook hook);
    static void RemoveDrawHook(int id);

    // Draws the whole frame now (cameras and hooks), without presenting it.
    static void RenderFrame();
    // The last drawn frame's pixels as a new texture (clear with the null device).
    static std::shared_ptr<Texture2D> CaptureFrame();
    static bool SaveScreenshot(const std::string& path);

    // Draws `source` over the whole of `dest` through `material`'s shader (null: a plain copy).
    static void Blit(Texture& source, RenderTexture& dest, const Material* material = nullptr);
    // Copies a texture's pixels into a render target (same-size copy, stretched otherwise).
    static void Copy(Texture& source, RenderTexture& dest) { Blit(source, dest, nullptr); }

    // The frame loop's hook (installed by the platform). Renders and presents each frame.
    static Subsystem& subsystem();
    // Drops hooks, the frame and the device (Engine::Shutdown, through the subsystem).
    static void Reset();
};

}  // namespace engine
