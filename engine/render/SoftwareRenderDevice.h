#pragma once
// The renderer that draws with the processor into render targets kept in main memory: headless runs,
// tests and benchmarks use it (no window, no GPU). Its pixel work is SoftwareRaster's, whose blending
// follows SDL2's equations, so pictures match the windowed renderer's within rounding.
#include <set>

#include "render/RenderDevice.h"
#include "render/SoftwareRaster.h"

namespace engine {

class SoftwareRenderDevice final : public RenderDevice {
public:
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
    void Present(RenderTexture&) override {}

private:
    struct Buffer;
    Buffer* BufferOf(RenderTexture& target);
    // The current target with its clip; only while a target is set.
    raster::Surface CurrentSurface() const;
    RenderTexture* target_ = nullptr;
    Buffer* buffer_ = nullptr;
    std::set<Buffer*> live_;  // every target buffer this device made
    RectInt clip_{};
    bool clipped_ = false;
};

}  // namespace engine
