#pragma once
// What the renderer asks of a graphics backend: textured triangles into a target, clears, clipping and
// reading pixels back. Three backends exist: SDL2's renderer (a window with a GPU), the engine's own
// rasteriser (headless runs, and windows without a GPU) and a null device that draws nothing. Game logic
// never depends on which one runs.
// Main thread only; the device is owned by Graphics.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Math.h"
#include "render/Texture.h"

namespace engine {

enum class BlendMode { Alpha, Additive, Opaque };

// Device coordinates: pixels of the current target, y downwards; uv with v downwards.
struct DeviceVertex {
    float x, y;
    Color32 color;
    float u, v;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // False for the null device: captures then read clear pixels.
    virtual bool drawsPixels() const = 0;
    // Identifies this device for texture handles it made (a later device never frees an earlier one's).
    uint64_t serial() const { return serial_; }

    // Uploads a texture's pixels when they changed since the last upload.
    virtual void Sync(Texture2D& texture) = 0;
    virtual bool MakeTarget(RenderTexture& target) = 0;
    virtual void Free(Texture& texture) = 0;

    // Draws into `target`. The frame target is what Present shows.
    virtual void SetTarget(RenderTexture& target) = 0;
    virtual void Clear(Color color) = 0;
    // Restricts drawing to `clip` (device pixels); null lifts it.
    virtual void SetClip(const RectInt* clip) = 0;
    // `texture` null draws plain colour. `indices` are triangles (three per triangle).
    virtual void DrawGeometry(Texture* texture, const DeviceVertex* vertices, int vertexCount,
                              const int* indices, int indexCount, BlendMode mode) = 0;
    // Reads `area` (device pixels, from the top-left) of the current target, rows top first.
    virtual bool ReadPixels(RectInt area, Color32* out) = 0;
    // Shows the frame (a window's letterboxed presentation; nothing off screen).
    virtual void Present(RenderTexture& frame) = 0;
    // Carries out every draw asked for so far: a device may hold draws back to do them together.
    virtual void Flush() {}
    // `texture`, which holds a handle of this device, is about to change its pixels: draws held back
    // that read it are carried out first.
    virtual void PixelsChanging(Texture2D&) {}

protected:
    RenderDevice();

private:
    uint64_t serial_;
};

class NullRenderDevice final : public RenderDevice {
public:
    bool drawsPixels() const override { return false; }
    void Sync(Texture2D&) override {}
    bool MakeTarget(RenderTexture&) override { return true; }
    void Free(Texture&) override {}
    void SetTarget(RenderTexture&) override {}
    void Clear(Color) override {}
    void SetClip(const RectInt*) override {}
    void DrawGeometry(Texture*, const DeviceVertex*, int, const int*, int, BlendMode) override {}
    bool ReadPixels(RectInt, Color32*) override { return false; }
    void Present(RenderTexture&) override {}
};

}  // namespace engine
