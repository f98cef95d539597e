#include "render/SoftwareRenderDevice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "render/Graphics.h"

namespace engine {

namespace {

// The handle of a texture that queued draws read (it has no device copy).
char readMark;

// Draws and triangles held back at most, so that a program that never presents keeps its memory.
constexpr size_t kMaxQueued = 1 << 16;

}  // namespace

struct SoftwareRenderDevice::Buffer {
    int width, height;
    std::vector<Color32> pixels;  // top row first
    StillLayer still;             // what its frames' leading draws left, while they repeat
};

SoftwareRenderDevice::SoftwareRenderDevice(std::unique_ptr<FramePresenter> presenter, int threads)
    : presenter_(std::move(presenter)), workers_(threads) {}

SoftwareRenderDevice::~SoftwareRenderDevice() {
    // What is still queued would be seen by nobody.
    for (Texture2D* t : read_) t->SetDeviceHandle(nullptr, 0);
    // Targets still alive keep stale handles; their serial no longer matches any device.
    for (Buffer* b : live_) delete b;
}

void SoftwareRenderDevice::Flush() {
    queue_.Draw(workers_, buffer_ ? &buffer_->still : nullptr);
    for (Texture2D* t : read_) t->SetDeviceHandle(nullptr, 0);
    read_.clear();
}

void SoftwareRenderDevice::PixelsChanging(Texture2D&) { Flush(); }

SoftwareRenderDevice::Buffer* SoftwareRenderDevice::BufferOf(RenderTexture& target) {
    MakeTarget(target);
    return static_cast<Buffer*>(target.deviceHandle());
}

bool SoftwareRenderDevice::MakeTarget(RenderTexture& target) {
    if (target.deviceHandle() && target.deviceSerial() == serial() && !target.deviceStale()) return true;
    if (target.deviceHandle() && target.deviceSerial() == serial()) Free(target);
    auto* b = new Buffer{target.width(),
                         target.height(),
                         std::vector<Color32>(static_cast<size_t>(target.width()) * target.height()),
                         {}};
    live_.insert(b);
    target.SetDeviceHandle(b, serial());
    target.SetDeviceStale(false);
    return true;
}

void SoftwareRenderDevice::Free(Texture& texture) {
    Flush();  // queued draws may read the texture or draw into it
    void* handle = texture.deviceHandle();
    if (auto* b = static_cast<Buffer*>(handle); handle != &readMark && live_.erase(b)) {
        if (buffer_ == b) buffer_ = nullptr, target_ = nullptr;
        delete b;
    }
    texture.SetDeviceHandle(nullptr, 0);
}

void SoftwareRenderDevice::SetTarget(RenderTexture& target) {
    if (target_ == &target && buffer_ && target.deviceHandle() == buffer_) return;
    Flush();  // the queue holds draws into one target
    target_ = &target;
    buffer_ = BufferOf(target);
    clipped_ = false;
}

void SoftwareRenderDevice::Clear(Color color) {
    if (!buffer_) return;
    const raster::Surface surface = CurrentSurface();
    const RectInt whole{0, 0, buffer_->width, buffer_->height};
    const RectInt& c = surface.clip;
    // A clear of the whole target paints over everything queued.
    if (c.x <= 0 && c.y <= 0 && c.x + c.width >= whole.width && c.y + c.height >= whole.height)
        queue_.Clear();
    queue_.Fill(surface, whole, Color32::From(color));
    Queued();
}

void SoftwareRenderDevice::SetClip(const RectInt* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

raster::Surface SoftwareRenderDevice::CurrentSurface() const {
    return {buffer_->pixels.data(), buffer_->width, buffer_->height,
            clipped_ ? clip_ : RectInt{0, 0, buffer_->width, buffer_->height}};
}

void SoftwareRenderDevice::DrawGeometry(Texture* texture, const DeviceVertex* v, int vertexCount,
                                        const int* indices, int indexCount, BlendMode mode) {
    if (!buffer_) return;
    raster::Image src{};
    const raster::Image* s = nullptr;
    uint64_t version = 0;  // another target's pixels: they change unseen
    if (auto* t2 = dynamic_cast<Texture2D*>(texture)) {
        src = {std::as_const(*t2).data(), t2->width(), t2->height()};
        s = &src;
        version = t2->version();
        if (t2->deviceHandle() != &readMark || t2->deviceSerial() != serial()) {
            t2->SetDeviceHandle(&readMark, serial());
            read_.push_back(t2);
        }
    } else if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        Buffer* b = BufferOf(*rt);
        if (b == buffer_) return;  // drawing a target into itself
        src = {b->pixels.data(), b->width, b->height};
        s = &src;
    }
    queue_.Triangles(CurrentSurface(), s, version, v, vertexCount, indices, indexCount, mode);
    Queued();
}

void SoftwareRenderDevice::Queued() {
    // A device that Graphics does not hold hears of no texture's end: it draws at once.
    if (queue_.size() >= kMaxQueued || &Graphics::device() != this) Flush();
}

void SoftwareRenderDevice::Present(RenderTexture& frame) {
    Flush();
    if (!presenter_) return;
    const Buffer* b = BufferOf(frame);
    presenter_->Show(b->pixels.data(), b->width, b->height);
}

bool SoftwareRenderDevice::ReadPixels(RectInt area, Color32* out) {
    Flush();
    if (!buffer_ || area.x < 0 || area.y < 0 || area.x + area.width > buffer_->width ||
        area.y + area.height > buffer_->height)
        return false;
    for (int r = 0; r < area.height; ++r)
        std::copy_n(buffer_->pixels.begin() + static_cast<long>((area.y + r) * buffer_->width + area.x),
                    area.width, out + static_cast<size_t>(r) * area.width);
    return true;
}

}  // namespace engine
