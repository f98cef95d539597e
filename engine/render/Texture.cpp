/*
 * Keeps texture pixels in main memory and tracks whether the render device's copy still matches
 * them. A device handle counts only while its serial is that of the current device. Pixel writers
 * call Changing() before they write, and Apply marks the device copy stale afterwards. Images are
 * decoded and encoded through SDL, with a checkerboard in place of data that can't be decoded.
 * Render textures have their pixels on the device, and the active one is the source for
 * ReadPixels.
 */
#include "render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "core/Log.h"
#include "render/Graphics.h"

namespace engine {

namespace {
RenderTexture* gActive = nullptr;
// Shared by the textures and atomic, since workers may fill theirs at the same time; the first
// number given out is 1.
std::atomic<uint64_t> gLastVersion{0};

uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Texture::Texture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

Texture::~Texture() { ReleaseDeviceCopy(); }

void Texture::SetFilterMode(FilterMode mode) {
    if (mode == filterMode_) return;
    filterMode_ = mode;
    stale_ = true;
}

void Texture::ReleaseDeviceCopy() {
    // A handle from an earlier device is only forgotten: the current device didn't make it and
    // must not be asked to free it. Clearing the handle makes a second call harmless, as when both
    // destructors run.
    if (handle_ && handleSerial_ == Graphics::device().serial()) Graphics::device().Free(*this);
    handle_ = nullptr;
    handleSerial_ = 0;
    stale_ = true;
}

Texture2D::Texture2D(int width, int height)
    : Texture(width, height), pixels_(static_cast<size_t>(width_) * height_) {}

// The device reads the pixels until it lets the texture go, so that happens while they still exist.
Texture2D::~Texture2D() { ReleaseDeviceCopy(); }

uint64_t Texture2D::NextVersion() { return ++gLastVersion; }

void Texture2D::TellDevice() {
    if (deviceSerial() == Graphics::device().serial()) Graphics::device().PixelsChanging(*this);
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Reads outside the texture give the nearest edge pixel, whereas writes there are ignored.
    x = Mathf::Clamp(x, 0, width_ - 1);
    y = Mathf::Clamp(y, 0, height_ - 1);
    return pixels_[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Changing();
    pixels_[Index(x, y)] = c;
}

// Blends source over destination with colours not premultiplied by alpha. Red at alpha 0.5 over
// opaque blue gives (128, 0, 128, 255); over a transparent pixel it stays pure red with alpha 128,
// because the sum is divided by the resulting alpha. A weight of zero returns before the device is
// told of a change.
void Texture2D::BlendPixel(int x, int y, Color c, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = Mathf::Clamp01(c.a * alpha);
    if (sa <= 0) return;
    Changing();
    Color32& p = pixels_[Index(x, y)];
    const Color d = p.ToColor();
    const float oa = sa + d.a * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](float s, float dv) { return (s * sa + dv * d.a * (1 - sa)) / oa; };
    p = Color32::From({mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), oa});
}

void Texture2D::Fill(Color c) {
    Changing();
    std::fill(pixels_.begin(), pixels_.end(), Color32::From(c));
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(pixels_.size());
    // Goes through Index row by row, so the list runs by rising y whatever the row order in
    // pixels_.
    for (int y = 0; y < height_; ++y)
        std::copy_n(pixels_.begin() + static_cast<long>(Index(0, y)), width_,
                    out.begin() + static_cast<long>(y) * width_);
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // A list of the wrong size leaves the texture as it was.
    if (pixels.size() != pixels_.size()) {
        Log::Error("SetPixels32: " + std::to_string(pixels.size()) + " pixels for a texture of " +
                   std::to_string(pixels_.size()));
        return;
    }
    Changing();
    for (int y = 0; y < height_; ++y)
        std::copy_n(pixels.begin() + static_cast<long>(y) * width_, width_,
                    pixels_.begin() + static_cast<long>(Index(0, y)));
}

void Texture2D::Apply() { SetDeviceStale(true); }

// Copies from the active render target, all or nothing: if the area isn't wholly inside the
// target, or there is no target, the destination is filled with Color32{} instead. Pixels landing
// outside this texture are dropped by SetPixel32.
void Texture2D::ReadPixels(RectInt source, int destX, int destY) {
    RenderTexture* target = RenderTexture::active();
    // Clip the source to the target and the destination to this texture.
    const int tw = target ? target->width() : 0, th = target ? target->height() : 0;
    // A negative size must become 0 before the cast, or it would turn into a huge allocation.
    std::vector<Color32> rows(static_cast<size_t>(std::max(0, source.width)) * std::max(0, source.height));
    bool read = false;
    if (target && source.width > 0 && source.height > 0 && source.x >= 0 && source.y >= 0 &&
        source.x + source.width <= tw && source.y + source.height <= th) {
        RenderDevice& device = Graphics::device();
        // The device reads from its current target, so that is set first. The area then flips: in
        // a target 100 high, y 10 with height 20 starts at device row 70.
        device.SetTarget(*target);
        // Device rows run from the top.
        RectInt top{source.x, th - source.y - source.height, source.width, source.height};
        read = device.ReadPixels(top, rows.data());
    } else if (target) {
        Log::Warning("ReadPixels: the area lies outside the render target");
    }
    if (!read) std::fill(rows.begin(), rows.end(), Color32{});
    for (int r = 0; r < source.height; ++r) {
        const int y = destY + source.height - 1 - r;  // row r of `rows` is the top row first
        for (int c = 0; c < source.width; ++c)
            SetPixel32(destX + c, y, rows[static_cast<size_t>(r) * source.width + c]);
    }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    // The surface borrows pixels_ without copying, and freeing it leaves them alone. The
    // const_cast is only for SDL's signature, as saving just reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_,
                                                        32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* rw = s ? SDL_AllocRW() : nullptr;
    if (rw) {
        // A write-only stream that appends to `out`.
        rw->hidden.unknown.data1 = &out;
        // SDL takes plain function pointers, so the lambdas can't capture, and the vector travels
        // in the stream's hidden field.
        rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
            const auto* b = static_cast<const uint8_t*>(p);
            v->insert(v->end(), b, b + size * n);
            return n;
        };
        rw->size = [](SDL_RWops* ctx) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
        };
        // The position is always the end of the data, so the arguments are ignored and the length
        // is returned.
        rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        // The 1 has SDL_image close the stream, which frees it through the close function above. A
        // failed save clears partial output, so empty means failure.
        if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
    }
    if (out.empty()) Log::Error(std::string("EncodeToPNG failed: ") + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return out;
}

bool Texture2D::SavePNG(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_,
                                                        32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("cannot write PNG " + path + ": " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, const std::string& what) {
    SDL_Surface* decoded = nullptr;
    // SDL takes the length as an int, so larger data is refused before the cast.
    if (!bytes.empty() && bytes.size() <= static_cast<size_t>(INT32_MAX)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    }
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (!rgba) {
        // A failed load replaces the earlier picture and size with the 32-pixel placeholder.
        Log::Error("cannot decode " + what + " (" + std::to_string(bytes.size()) +
                   " bytes): " + (bytes.empty() ? std::string("no data") : std::string(IMG_GetError())) +
                   "; showing a placeholder");
        MakePlaceholder(32);
        Apply();
        return false;
    }
    // Must come before the size and pixels change: the device may still have draws waiting that
    // read the old ones.
    ReleaseDeviceCopy();
    Changing();
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_.assign(static_cast<size_t>(width_) * height_, {});
    // Copied by rows because the surface's pitch may exceed the width times 4.
    for (int r = 0; r < height_; ++r)
        std::memcpy(pixels_.data() + static_cast<size_t>(r) * width_,
                    static_cast<uint8_t*>(rgba->pixels) + r * rgba->pitch, static_cast<size_t>(width_) * 4);
    SDL_FreeSurface(rgba);
    Apply();
    return true;
}

void Texture2D::MakePlaceholder(int size) {
    ReleaseDeviceCopy();
    width_ = height_ = std::max(2, size);
    pixels_.assign(static_cast<size_t>(width_) * height_, {});
    // Four cells a side at size 32, each 8 pixels wide: (0, 0) is grey and (8, 0) magenta.
    const int cell = std::max(1, width_ / 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel32(x, y,
                       ((x / cell + y / cell) % 2) ? Color32{255, 0, 255, 255} : Color32{60, 60, 60, 255});
}

std::shared_ptr<Texture2D> Texture2D::Placeholder(int size) {
    auto t = Create(size, size);
    t->MakePlaceholder(size);
    t->name = "placeholder";
    return t;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depth_(depthBits) {}

RenderTexture::~RenderTexture() {
    // Keeps active() from returning a destroyed target; the base destructor then releases the
    // device's side.
    if (gActive == this) gActive = nullptr;
}

bool RenderTexture::CreateOnDevice() {
    if (IsCreated()) return true;
    return Graphics::device().MakeTarget(*this);
}

bool RenderTexture::IsCreated() const {
    // A stale handle or one from another device doesn't count, so CreateOnDevice asks for the
    // target again.
    return deviceHandle() && deviceSerial() == Graphics::device().serial() && !deviceStale();
}

void RenderTexture::Release() { ReleaseDeviceCopy(); }

RenderTexture* RenderTexture::active() { return gActive; }
// Holds a plain pointer and doesn't keep the target alive.
void RenderTexture::SetActive(RenderTexture* target) { gActive = target; }

}  // namespace engine
