#pragma once
// The renderer that draws with the processor into render targets kept in main memory: headless runs,
// tests and benchmarks use it, and so does a window without a GPU (RendererChoice), with a
// presenter that shows each frame in the window. Of the two ways to draw without a GPU it is the one
// kept: bench/render measures it beside SDL's software renderer on the same frames, and SDL's, which
// takes every triangle through its generic geometry path pixel by pixel, is many times slower.
//
// Draws are held back in a RasterQueue until something needs the pixels (Present, ReadPixels, Flush, a
// change of target, a texture they read changing or going away) and then drawn in bands of rows by the
// caller and a few worker threads that the device owns; the pictures are the same as drawing each at
// once. Each target has a StillLayer: the leading draws of its frames that repeat from frame to frame
// (a backdrop, a board at rest) are drawn once into it, and a frame starts from it, drawing only what
// changed. The pixel work is SoftwareRaster's, whose blending follows SDL2's equations, so pictures match
// the GPU window's within rounding. Main thread only (the workers are the device's own business).
#include <memory>
#include <set>
#include <vector>

#include "render/BandWorkers.h"
#include "render/RasterQueue.h"
#include "render/RenderDevice.h"
#include "render/SoftwareRaster.h"

namespace engine {

// Where Present shows the frame; off screen there is none.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // `pixels`, top row first, are valid for the call only.
    virtual void Show(const Color32* pixels, int width, int height) = 0;
};

class SoftwareRenderDevice final : public RenderDevice {
public:
    // `threads` workers help draw (none: the caller draws alone).
    explicit SoftwareRenderDevice(std::unique_ptr<FramePresenter> presenter = nullptr,
                                  int threads = BandWorkers::DefaultThreads());
    ~SoftwareRenderDevice() override;
    bool drawsPixels() const override { return true; }
    void Sync(Texture2D&) override {}  // textures are read from their own pixels
    bool MakeTarget(RenderTexture& target) override;
    void Free(Texture& texture) override;
    void SetTarget(RenderTexture& target) override;
    void Clear(Color color) override;
    void SetClip(const RectInt* clip) override;
    void DrawGeometry(Texture* texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                      int indexCount, BlendMode mode) override;
    bool ReadPixels(RectInt area, Color32* out) override;
    void Present(RenderTexture& frame) override;
    void Flush() override;
    void PixelsChanging(Texture2D& texture) override;

private:
    struct Buffer;
    Buffer* BufferOf(RenderTexture& target);
    // The current target with its clip; only while a target is set.
    raster::Surface CurrentSurface() const;
    // After a draw was queued: draws now when the queue may not wait.
    void Queued();
    std::unique_ptr<FramePresenter> presenter_;
    RenderTexture* target_ = nullptr;
    Buffer* buffer_ = nullptr;
    std::set<Buffer*> live_;  // every target buffer this device made
    RectInt clip_{};
    bool clipped_ = false;
    BandWorkers workers_;
    RasterQueue queue_;  // draws into the current target, held back
    // Textures whose pixels queued draws read: they carry this device's handle, so that a change or their
    // end reaches the device first.
    std::vector<Texture2D*> read_;
};

}  // namespace engine
