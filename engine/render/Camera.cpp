/*
 * Keeps the list of enabled cameras, converts points between world, viewport and screen, and draws
 * the renderers a camera sees. The conversions go through viewport space, where the camera's
 * position is (0.5, 0.5). RenderInto does the drawing: it clears if asked, collects the visible
 * renderers with their sort keys, sorts them and draws them back to front. Render only picks the
 * target for it.
 */
#include "render/Camera.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/Graphics.h"
#include "render/Painter.h"
#include "render/Renderer.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    // A local static is built on first use, so the list exists whenever a camera asks for it.
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

Camera::~Camera() { std::erase(Cameras(), this); }

void Camera::OnEnable() {
    auto& c = Cameras();
    if (std::find(c.begin(), c.end(), this) == c.end()) c.push_back(this);
}

void Camera::OnDisable() { std::erase(Cameras(), this); }

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

int Camera::pixelWidth() const { return target_ ? target_->width() : Graphics::screenWidth(); }
int Camera::pixelHeight() const { return target_ ? target_->height() : Graphics::screenHeight(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 cam = transform().position();
    // With size 5 and a 1920 by 1080 target the view is 10 units high and about 17.8 wide; a point
    // 5 units above the camera gets y = 1.
    const float h = 2.0f * orthographicSize_, w = h * aspect();
    return {(world.x - cam.x) / w + 0.5f, (world.y - cam.y) / h + 0.5f, world.z - cam.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 cam = transform().position();
    const float h = 2.0f * orthographicSize_, w = h * aspect();
    return {cam.x + (viewport.x - 0.5f) * w, cam.y + (viewport.y - 0.5f) * h, cam.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

void Camera::Render() {
    RenderTexture& target = target_ ? *target_ : Graphics::frame();
    Painter painter(target);
    RenderInto(painter);
}

void Camera::RenderInto(Painter& painter) {
    if (clearFlags_ == CameraClearFlags::SolidColor) painter.Clear(backgroundColor_);
    const Vector3 cam = transform().position();
    // The second value is pixels per world unit: 1080 pixels at size 5 give 108. It follows the
    // painter's height, not pixelHeight(), and the lower bound keeps a size of 0 from dividing by
    // zero.
    WorldView view{{cam.x, cam.y},
                   static_cast<float>(painter.height()) / (2.0f * std::max(orthographicSize_, 1e-4f)),
                   painter.width(),
                   painter.height()};
    const Bounds visible = view.visible();

    struct Item {
        Renderer* r;
        int layer, order;
        float z;
        long long serial;
    };
    std::vector<Item> items;
    items.reserve(Renderer::all().size());
    for (Renderer* r : Renderer::all()) {
        if (!r->enabled() || !r->gameObject().activeInHierarchy()) continue;
        const int layer = r->gameObject().layer();
        // The mask has bits for layers 0 to 31 only. A layer outside that range skips the test, as
        // shifting by it would be undefined, and is not masked out.
        if (layer >= 0 && layer < 32 && !(cullingMask_ & (1u << layer))) continue;
        if (!visible.Intersects(r->bounds())) continue;
        items.push_back({r, SortingLayer::GetLayerValueFromID(r->sortingLayerID()), r->sortingOrder(),
                         r->transform().position().z, r->enableSerial_});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        // std::sort may reorder equal items, so the serial settles ties and keeps overlapping
        // sprites from swapping between frames.
        return a.serial < b.serial;
    });
    for (const Item& it : items) it.r->Draw(painter, view);
}

}  // namespace engine
