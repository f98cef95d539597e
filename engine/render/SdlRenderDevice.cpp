/*
 * Carries out the device calls through an SDL renderer, keeping an SDL texture as the handle
 * inside each engine texture. A handle counts as this device's only when its serial matches, so
 * textures left from another device get a new one on first use. Drawing syncs or makes the texture
 * it reads, then hands the vertices to SDL in place. Frames are drawn into a target texture, and
 * Present copies that to the window.
 */
#include "render/SdlRenderDevice.h"

#include <SDL.h>

#include <atomic>

#include "core/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> gSerial{0};

SDL_Texture* Handle(const Texture& t) { return static_cast<SDL_Texture*>(t.deviceHandle()); }

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_ScaleMode ToSdl(FilterMode mode) {
    return mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}
}  // namespace

// Counting starts at 1, which leaves serial 0, set along with a null handle, matching no device.
RenderDevice::RenderDevice() : serial_(++gSerial) {}

// Takes ownership: the destructor destroys the renderer, so the caller must not.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderDevice::~SdlRenderDevice() {
    SDL_DestroyRenderer(renderer_);  // frees every texture it made
}

void SdlRenderDevice::Sync(Texture2D& texture) {
    // A handle with another serial belongs to another renderer, so it is replaced here rather than
    // updated.
    const bool ours = texture.deviceHandle() && texture.deviceSerial() == serial();
    if (ours && !texture.deviceStale()) return;
    SDL_Texture* t = ours ? Handle(texture) : nullptr;
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                              texture.height());
        if (!t) {
            Log::Error(std::string("cannot make a texture on the device: ") + SDL_GetError());
            return;
        }
        texture.SetDeviceHandle(t, serial());
    }
    SDL_SetTextureScaleMode(t, ToSdl(texture.filterMode()));
    // The pitch is bytes per row at four bytes a pixel: 720 pixels give 2880. The stale flag is
    // cleared only after this, so an early return above leaves it set.
    SDL_UpdateTexture(t, nullptr, texture.data(), texture.width() * 4);
    texture.SetDeviceStale(false);
}

bool SdlRenderDevice::MakeTarget(RenderTexture& target) {
    if (target.deviceHandle() && target.deviceSerial() == serial() && !target.deviceStale()) return true;
    // Only this device's own outdated texture is destroyed; a handle from another device is simply
    // replaced.
    if (target.deviceHandle() && target.deviceSerial() == serial()) SDL_DestroyTexture(Handle(target));
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       target.width(), target.height());
    if (!t) {
        Log::Error(std::string("cannot make a render target on the device: ") + SDL_GetError());
        // Drops the handle, which may have just been destroyed, so later draws cannot use it.
        target.SetDeviceHandle(nullptr, 0);
        return false;
    }
    SDL_SetTextureScaleMode(t, ToSdl(target.filterMode()));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    target.SetDeviceHandle(t, serial());
    target.SetDeviceStale(false);
    // A new target starts clear.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return true;
}

void SdlRenderDevice::Free(Texture& texture) {
    if (SDL_Texture* t = Handle(texture)) {
        // When the texture is the current target, drawing goes back to the window until the next
        // SetTarget.
        if (SDL_GetRenderTarget(renderer_) == t) SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(t);
    }
    texture.SetDeviceHandle(nullptr, 0);
}

void SdlRenderDevice::SetTarget(RenderTexture& target) {
    if (!MakeTarget(target)) return;
    if (SDL_GetRenderTarget(renderer_) != Handle(target)) SDL_SetRenderTarget(renderer_, Handle(target));
}

void SdlRenderDevice::Clear(Color color) {
    const Color32 c = Color32::From(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL clears the whole target here, whatever clip rectangle is set.
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::SetClip(const RectInt* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::DrawGeometry(Texture* texture, const DeviceVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount, BlendMode mode) {
    SDL_Texture* t = nullptr;
    if (texture) {
        // Bringing the texture up to date comes first, since it may create or replace the handle
        // read below.
        if (auto* t2 = dynamic_cast<Texture2D*>(texture))
            Sync(*t2);
        else if (auto* rt = dynamic_cast<RenderTexture*>(texture))
            MakeTarget(*rt);
        // If creation failed, the serial does not match and the draw is skipped; going on with a
        // null texture would paint plain vertex colours instead.
        t = texture->deviceSerial() == serial() ? Handle(*texture) : nullptr;
        if (!t) return;
        // SDL takes the blend mode from the texture for textured geometry and from the renderer
        // for plain geometry. It is set on every draw because the same texture may be drawn in
        // different modes.
        SDL_SetTextureBlendMode(t, ToSdl(mode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(mode));
    }
    static_assert(sizeof(DeviceVertex) == sizeof(float) * 4 + 4);
    const auto* base = reinterpret_cast<const uint8_t*>(vertices);
    // Each vertex is 20 bytes, with x at 0, the colour at 8 and u at 12. The stride lets SDL step
    // through the one array three times without a copy.
    SDL_RenderGeometryRaw(
        renderer_, t, reinterpret_cast<const float*>(base + offsetof(DeviceVertex, x)), sizeof(DeviceVertex),
        reinterpret_cast<const SDL_Color*>(base + offsetof(DeviceVertex, color)), sizeof(DeviceVertex),
        reinterpret_cast<const float*>(base + offsetof(DeviceVertex, u)), sizeof(DeviceVertex), vertexCount,
        indices, indexCount, sizeof(int));
}

bool SdlRenderDevice::ReadPixels(RectInt area, Color32* out) {
    SDL_Rect r{area.x, area.y, area.width, area.height};
    // Rows are packed without gaps, so out must have room for area.width * area.height pixels.
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, out, area.width * 4) != 0) {
        Log::Error(std::string("cannot read pixels back: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderDevice::Flush() { SDL_RenderFlush(renderer_); }

void SdlRenderDevice::Present(RenderTexture& frame) {
    // A null target is the window itself. It stays bound afterwards, so the next frame has to call
    // SetTarget before drawing.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (SDL_Texture* t = frame.deviceSerial() == serial() ? Handle(frame) : nullptr) {
        // Without blending, the frame's alpha cannot let the black clear show through. The mode
        // MakeTarget chose is put back after the copy.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, t, nullptr, nullptr);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
