/*
 * Uploads each finished frame into one cached texture, then clears, copies and presents it; the
 * texture is remade only when the frame size changes or none exists.
 */
#include "render/SdlWindowPresenter.h"

#include <SDL.h>

#include "core/Log.h"

namespace engine {

SdlWindowPresenter::SdlWindowPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlWindowPresenter::~SdlWindowPresenter() {
    SDL_DestroyRenderer(renderer_);  // frees the texture with it
}

void SdlWindowPresenter::Show(const Color32* pixels, int width, int height) {
    if (!texture_ || width != width_ || height != height_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        width_ = width, height_ = height;
        // The null texture makes the next call try again.
        if (!texture_) {
            Log::Error(std::string("cannot make the window's frame texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    // Rows are packed without padding, so 640 pixels give a pitch of 2560 bytes.
    SDL_UpdateTexture(texture_, nullptr, pixels, width * static_cast<int>(sizeof(Color32)));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Also blackens the letterbox bars, which the copy does not reach.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
