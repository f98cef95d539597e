#pragma once
// The SDL2 renderer backend of a window: draws the frame into a target texture and presents it
// letterboxed to the window's size.
#include "render/RenderDevice.h"

struct SDL_Renderer;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    // Takes ownership of `renderer`.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SDL_Renderer* renderer() const { return renderer_; }

    bool drawsPixels() const override { return true; }
    void Sync(Texture2D& texture) override;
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

private:
    SDL_Renderer* renderer_;
};

}  // namespace engine
