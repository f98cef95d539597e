#pragma once
// The renderer that draws with the processor into render targets kept in main memory: headless runs,
// tests and benchmarks use it, and so does a window whose SDL renderer is a software one (no GPU), with a
// presenter that shows each frame in the window. Of the two ways to draw without a GPU it is the one
// kept: bench/render measures it beside SDL's software renderer on the same frames, and it draws the
// full board with effects about four times faster (SDL's draws every triangle through its generic
// geometry path, per pixel). Its pixel work is SoftwareRaster's, whose blending follows SDL2's equations,
// so pictures match the GPU window's within rounding.
#include <memory>
#include <set>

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
    explicit SoftwareRenderDevice(std::unique_ptr<FramePresenter> presenter = nullptr);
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

private:
    struct Buffer;
    Buffer* BufferOf(RenderTexture& target);
    // The current target with its clip; only while a target is set.
    raster::Surface CurrentSurface() const;
    std::unique_ptr<FramePresenter> presenter_;
    RenderTexture* target_ = nullptr;
    Buffer* buffer_ = nullptr;
    std::set<Buffer*> live_;  // every target buffer this device made
    RectInt clip_{};
    bool clipped_ = false;
};

}  // namespace engine
