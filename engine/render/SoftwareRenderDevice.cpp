#include "render/SoftwareRenderDevice.h"

#include <algorithm>
#include <vector>

namespace engine {

struct SoftwareRenderDevice::Buffer {
    int width, height;
    std::vector<Color32> pixels;  // top row first
};

SoftwareRenderDevice::SoftwareRenderDevice(std::unique_ptr<FramePresenter> presenter)
    : presenter_(std::move(presenter)) {}

SoftwareRenderDevice::~SoftwareRenderDevice() {
    // Targets still alive keep stale handles; their serial no longer matches any device.
    for (Buffer* b : live_) delete b;
}

SoftwareRenderDevice::Buffer* SoftwareRenderDevice::BufferOf(RenderTexture& target) {
    MakeTarget(target);
    return static_cast<Buffer*>(target.deviceHandle());
}

bool SoftwareRenderDevice::MakeTarget(RenderTexture& target) {
    if (target.deviceHandle() && target.deviceSerial() == serial() && !target.deviceStale()) return true;
    if (target.deviceHandle() && target.deviceSerial() == serial()) Free(target);
    auto* b = new Buffer{target.width(), target.height(),
                         std::vector<Color32>(static_cast<size_t>(target.width()) * target.height())};
    live_.insert(b);
    target.SetDeviceHandle(b, serial());
    target.SetDeviceStale(false);
    return true;
}

void SoftwareRenderDevice::Free(Texture& texture) {
    auto* b = static_cast<Buffer*>(texture.deviceHandle());
    if (b && live_.erase(b)) {
        if (buffer_ == b) buffer_ = nullptr, target_ = nullptr;
        delete b;
    }
    texture.SetDeviceHandle(nullptr, 0);
}

void SoftwareRenderDevice::SetTarget(RenderTexture& target) {
    if (target_ == &target && buffer_ && target.deviceHandle() == buffer_) return;
    target_ = &target;
    buffer_ = BufferOf(target);
    clipped_ = false;
}

void SoftwareRenderDevice::Clear(Color color) {
    if (!buffer_) return;
    raster::Fill(CurrentSurface(), {0, 0, buffer_->width, buffer_->height}, Color32::From(color));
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
    if (auto* t2 = dynamic_cast<Texture2D*>(texture)) {
        src = {t2->data(), t2->width(), t2->height()};
        s = &src;
    } else if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        Buffer* b = BufferOf(*rt);
        if (b == buffer_) return;  // drawing a target into itself
        src = {b->pixels.data(), b->width, b->height};
        s = &src;
    }
    const raster::Surface surface = CurrentSurface();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount)
            continue;
        raster::FillTriangle(surface, s, v[ia], v[ib], v[ic], mode);
    }
}

void SoftwareRenderDevice::Present(RenderTexture& frame) {
    if (!presenter_) return;
    const Buffer* b = BufferOf(frame);
    presenter_->Show(b->pixels.data(), b->width, b->height);
}

bool SoftwareRenderDevice::ReadPixels(RectInt area, Color32* out) {
    if (!buffer_ || area.x < 0 || area.y < 0 || area.x + area.width > buffer_->width ||
        area.y + area.height > buffer_->height)
        return false;
    for (int r = 0; r < area.height; ++r)
        std::copy_n(buffer_->pixels.begin() + static_cast<long>((area.y + r) * buffer_->width + area.x),
                    area.width, out + static_cast<size_t>(r) * area.width);
    return true;
}

}  // namespace engine
