#include "ui/UiModule.h"

#include <algorithm>

#include "core/GameObject.h"
#include "input/Input.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Painter.h"
#include "ui/Canvas.h"
#include "ui/RectTransformUtility.h"

namespace engine {

namespace {
UiModule* g_installed = nullptr;

PointerPhase PhaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return PointerPhase::Began;
        case TouchPhase::Moved:
            return PointerPhase::Moved;
        case TouchPhase::Stationary:
            return PointerPhase::Stationary;
        case TouchPhase::Ended:
            return PointerPhase::Ended;
        case TouchPhase::Canceled:
            break;
    }
    return PointerPhase::Canceled;
}
}  // namespace

UiModule& UiModule::Get() {
    static UiModule module;
    if (!module.installed_) module.Install();
    return module;
}

UiModule* UiModule::installed() { return g_installed; }

void UiModule::Install() {
    installed_ = true;
    g_installed = this;
    Engine::AddSubsystem(this);
    // One hook draws every canvas, so that their order is decided here (overlays draw above it).
    drawHook_ = Graphics::AddDrawHook(0, [this](Painter& painter) { Draw(painter); });
}

void UiModule::Shutdown() {
    events_.Reset();
    if (drawHook_ >= 0) Graphics::RemoveDrawHook(drawHook_);
    drawHook_ = -1;
    canvases_.clear();
    sorted_.clear();
    laidOut_.clear();
    graphics_.clear();
    installed_ = false;
    g_installed = nullptr;
}

void UiModule::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiModule::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

const std::vector<Canvas*>& UiModule::SortedRootCanvases() {
    sorted_.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) sorted_.push_back(c);
    std::stable_sort(sorted_.begin(), sorted_.end(), [](Canvas* a, Canvas* b) { return a->DrawsBelow(*b); });
    return sorted_;
}

void UiModule::CollectGraphics(Canvas& root, std::vector<Graphic*>& out) {
    const size_t first = out.size();
    root.gameObject().GetComponentsInChildren<Graphic>(out);
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                             [](Graphic* g) { return !g->enabled(); }),
              out.end());
}

void UiModule::LayoutCanvases() {
    // Each canvas places only its own rectangle, so the drawing order does not matter here; a canvas
    // under another one leaves itself alone. A copy kept between frames: laying out runs no user code
    // today, but the registry must not shift under the loop.
    laidOut_.assign(canvases_.begin(), canvases_.end());
    for (size_t i = 0; i < laidOut_.size(); ++i)  // by index: safe even if a layout ever re-entered
        if (laidOut_[i]->isActiveAndEnabled()) laidOut_[i]->UpdateLayout();
}

void UiModule::PollEvents() {
    LayoutCanvases();
    samples_.clear();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        samples_.push_back({t.fingerId, t.position, PhaseOf(t.phase)});
    }
    events_.Process(samples_);
}

void UiModule::Draw(Painter& painter) {
    LayoutCanvases();
    const std::vector<Canvas*> roots = SortedRootCanvases();
    for (Canvas* canvas : roots) {
        const Camera* cam = canvas->eventCamera();
        graphics_.clear();
        CollectGraphics(*canvas, graphics_);
        for (Graphic* g : graphics_) {
            if (g->drawColor().a <= 0) continue;  // a clear backdrop only blocks touches
            mesh_.Clear();
            g->PopulateMesh(mesh_);
            if (mesh_.empty()) continue;
            const Transform& t = g->transform();
            for (auto& v : mesh_.vertices)
                v.position = RectTransformUtility::WorldToScreenPoint(
                    cam, t.TransformPoint({v.position.x, v.position.y, 0}));
            painter.DrawTriangles(mesh_.texture, mesh_.vertices, mesh_.indices);
        }
    }
}

}  // namespace engine
