#pragma once
// Shows frames drawn in main memory in a window: each frame's pixels go into a streaming texture of the
// window's SDL renderer, which draws it letterboxed to the window. For windows whose renderer is a
// software one, where SDL's own drawing of the scene would be the slow part. Main thread only.
#include "render/SoftwareRenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlWindowPresenter final : public FramePresenter {
public:
    // Takes ownership of `renderer`, which has the screen's logical size set.
    explicit SdlWindowPresenter(SDL_Renderer* renderer);
    ~SdlWindowPresenter() override;
    SdlWindowPresenter(const SdlWindowPresenter&) = delete;
    SdlWindowPresenter& operator=(const SdlWindowPresenter&) = delete;

    void Show(const Color32* pixels, int width, int height) override;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;  // the frame's size, remade when that changes
    int width_ = 0, height_ = 0;
};

}  // namespace engine
