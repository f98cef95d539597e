#pragma once
// The SDL2 renderer backend: a window's renderer, or the software renderer drawing into a surface that
// no window shows (headless runs, tests, benchmarks).
#include "render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    // Takes ownership of `renderer` (and of `surface`, the headless backing store, when given).
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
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

private:
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool windowed_;
};

}  // namespace engine
