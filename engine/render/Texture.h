#pragma once
// Textures: a 2D texture with its pixels in main memory (written by code, uploaded on Apply) and a render
// target whose pixels live on the render device. Both are shared through std::shared_ptr: whoever holds
// one keeps it alive, and releasing the last holder frees the device copy too. Main thread only.
//
// Pixel coordinates follow the game's engine: (0, 0) is the bottom-left pixel, y grows upwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace engine {

class RenderDevice;

// One pixel, 8 bits per channel, straight (not premultiplied) alpha.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return Color::FromRGBA8(r, g, b, a); }
};

// A rectangle of whole pixels, from its bottom-left corner.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    std::string name;

    // Device side, used by render devices only.
    void* deviceHandle() const { return handle_; }
    uint64_t deviceSerial() const { return handleSerial_; }
    void SetDeviceHandle(void* handle, uint64_t serial) { handle_ = handle, handleSerial_ = serial; }
    bool deviceStale() const { return stale_; }
    void SetDeviceStale(bool stale) { stale_ = stale; }

protected:
    Texture(int width, int height);
    // Frees the device copy if the device that made it still runs.
    void ReleaseDeviceCopy();
    int width_;
    int height_;

private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    void* handle_ = nullptr;
    uint64_t handleSerial_ = 0;
    bool stale_ = true;  // the device copy needs (re)making
};

class RenderTexture;

class Texture2D final : public Texture {
public:
    // A transparent texture; sizes below 1 become 1.
    Texture2D(int width, int height);
    ~Texture2D() override;
    static std::shared_ptr<Texture2D> Create(int width, int height) {
        return std::make_shared<Texture2D>(width, height);
    }

    Color GetPixel(int x, int y) const;  // clamped to the edges
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color c);  // outside: ignored
    void SetPixel32(int x, int y, Color32 c);
    // Blends `c` over the pixel with coverage `alpha` (0..1); the drawing helpers build on it.
    void BlendPixel(int x, int y, Color c, float alpha);
    void Fill(Color c);
    // Rows from the bottom, width() * height() entries.
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& pixels);
    // Marks the pixels for upload before the next draw.
    void Apply();

    // Copies `source` pixels of the active render target (RenderTexture::active()) into this texture at
    // (destX, destY). Without an active target, or on a device that draws nothing, the area reads clear.
    void ReadPixels(RectInt source, int destX, int destY);

    // PNG of the pixels. Empty on failure (logged).
    std::vector<uint8_t> EncodeToPNG() const;
    bool SavePNG(const std::string& path) const;
    // Replaces size and pixels with a decoded PNG (or any format the image library reads). On failure
    // the texture becomes the visible placeholder, one log line names `what`, and false is returned.
    bool LoadImage(const std::vector<uint8_t>& bytes, const std::string& what = "image");
    // The placeholder that stands in for an image that could not be read: a magenta and grey check.
    static std::shared_ptr<Texture2D> Placeholder(int size = 32);

    // Tells these pixels apart from every other texture's and from what this one held before: it changes
    // with every change of the pixels (any thread may change a texture that only it holds).
    uint64_t version() const { return version_; }

    // Raw rows, top row first (the device's order).
    const Color32* data() const { return pixels_.data(); }
    Color32* data() {
        Changing();
        return pixels_.data();
    }

private:
    void MakePlaceholder(int size);
    // Before any change of the pixels: the device may still hold back draws that read them.
    void Changing() {
        version_ = NextVersion();
        if (deviceHandle()) TellDevice();
    }
    static uint64_t NextVersion();
    void TellDevice();
    size_t Index(int x, int y) const { return static_cast<size_t>(height_ - 1 - y) * width_ + x; }
    std::vector<Color32> pixels_;
    uint64_t version_ = NextVersion();
};

// A render target (what the game's engine calls a render texture). Created on the device on first use
// or by Create(); Release() frees the device copy, after which it is made again when next drawn into.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }
    int depth() const { return depth_; }
    // Makes the device copy now; false when the device cannot.
    bool CreateOnDevice();
    bool IsCreated() const;
    void Release();

    // The target that Texture2D::ReadPixels reads from (null: none). Not owned.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

private:
    int depth_;
};

}  // namespace engine
