/*
 * Fits a root canvas to the screen or to its camera's view, and ranks canvases for drawing.
 * Setters that affect the placement lay an active canvas out at once; for an inactive one OnEnable
 * does it later. UpdateLayout takes its scale from scaleFactor and its camera from eventCamera,
 * which both go by the outermost enabled canvas, so a nested canvas follows its root. OnEnable and
 * OnDisable add the canvas to UiModule and remove it.
 */
#include "ui/Canvas.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "ui/CanvasScaler.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"
#include "ui/UiModule.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    if (isActiveAndEnabled()) UpdateLayout();
}

Camera* Canvas::worldCamera() const { return worldCamera_.Get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    if (isActiveAndEnabled()) UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    if (isActiveAndEnabled()) UpdateLayout();
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    // Doesn't stop at the first canvas found: each one higher up replaces it, which leaves the
    // outermost. Disabled or inactive canvases are passed over.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    // Must measure the same area as UpdateLayout, or the size and the scale would not fit
    // together.
    if (Camera* cam = root->eventCamera())
        return scaler->ComputeScaleFactor(static_cast<float>(cam->pixelWidth()),
                                          static_cast<float>(cam->pixelHeight()));
    return scaler->ComputeScaleFactor(static_cast<float>(Screen::width()),
                                      static_cast<float>(Screen::height()));
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

Camera* Canvas::eventCamera() const {
    // The const_cast only gives access to rootCanvas, which changes nothing.
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = root->worldCamera();
    return cam && cam->gameObject().activeInHierarchy() ? cam : nullptr;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::UpdateLayout() {
    RectTransform* rt = rectTransform();
    // A nested canvas keeps its own rectangle; only a root is stretched over the screen.
    if (!rt || !isRootCanvas()) return;
    const float s = scaleFactor();
    Camera* cam = eventCamera();
    const float w = static_cast<float>(cam ? cam->pixelWidth() : Screen::width());
    const float h = static_cast<float>(cam ? cam->pixelHeight() : Screen::height());
    // 1440 x 2560 pixels at scale 2 give 720 x 1280 canvas units. A scale of 0 falls back to the
    // pixel size instead of dividing by zero.
    const Vector2 size{s > 0 ? w / s : w, s > 0 ? h / s : h};
    // The position set below is the centre of the screen or view, so the pivot has to be the
    // middle for the rectangle to cover it.
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // Laid out every frame: only what differs is written, so that a still canvas leaves the Transforms'
    // change stamps (which the physics sync reads) alone.
    if (!(rt->rotation() == Quaternion::identity())) rt->SetRotation(Quaternion::identity());
    Vector3 position, scale;
    if (cam) {
        // The camera's view is 2 * orthographicSize world units high and centred on it.
        const float unitsPerPixel = h > 0 ? 2.0f * cam->orthographicSize() / h : 0.0f;
        const Vector3 c = cam->transform().position();
        position = {c.x, c.y, c.z + planeDistance_};
        // With orthographicSize 5, h = 1280 and s = 2, a pixel is 10 / 1280 units and k is
        // 0.015625; the 640 canvas units of height then span 10 world units, the whole view.
        const float k = s * unitsPerPixel;
        scale = {k, k, k};
    } else {
        position = {w * 0.5f, h * 0.5f, 0};
        scale = {s, s, s};
    }
    if (rt->position() != position) rt->SetPosition(position);
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
}

void Canvas::ForceUpdateCanvases() {
    if (UiModule* ui = UiModule::installed()) ui->LayoutCanvases();
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }
void Canvas::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

// A strict order: a canvas is never below itself. Layers compare by their value, not their ID.
bool Canvas::DrawsBelow(const Canvas& other) const {
    if (sortingLayerID_ != other.sortingLayerID_)
        return SortingLayer::GetLayerValueFromID(sortingLayerID_) <
               SortingLayer::GetLayerValueFromID(other.sortingLayerID_);
    if (sortingOrder_ != other.sortingOrder_) return sortingOrder_ < other.sortingOrder_;
    return enableSerial_ < other.enableSerial_;
}

void Canvas::Awake() {
    if (!rectTransform())
        Log::Error("Canvas on " + gameObject().name() + " needs a RectTransform: it draws nothing");
}

void Canvas::OnEnable() {
    UiModule& ui = UiModule::Get();
    // Taken at each enabling, so a canvas switched off and on again rises above its equals.
    enableSerial_ = ui.NextSerial();
    ui.AddCanvas(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    // With no module installed there is nothing to leave.
    if (UiModule* ui = UiModule::installed()) ui->RemoveCanvas(this);
}

}  // namespace engine
