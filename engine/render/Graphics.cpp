/*
 * Keeps one process-wide state and draws each frame from it: first cameras with their own targets,
 * then cameras that share the frame, then the hooks. The frame is created when first asked for and
 * dropped when the size or the device changes. A device is present from the start, a null one
 * until another is set, so callers need no check.
 */
#include "render/Graphics.h"

#include <algorithm>
#include <vector>

#include "core/Log.h"
#include "core/StaticServices.h"
#include "render/Camera.h"
#include "render/Material.h"

namespace engine {

namespace {

struct Hook {
    int id;
    int order;
    Graphics::DrawHook fn;
};

struct State {
    std::unique_ptr<RenderDevice> device = std::make_unique<NullRenderDevice>();
    int width = 720, height = 1280;
    std::unique_ptr<RenderTexture> frame;
    // Kept sorted by order, equal orders in the order added.
    std::vector<Hook> hooks;
    int lastHookId = 0;
};

State& S() {
    static State s;
    return s;
}

// The device, the screen size and the draw hooks back to the start.
const bool kResetRegistered = StaticServices::Register("engine::Graphics", [] {
    // The active target may be the frame that the next line destroys, so it is cleared first.
    RenderTexture::SetActive(nullptr);
    S() = State{};
});

class GraphicsSubsystem final : public Subsystem {
public:
    GraphicsSubsystem() : Subsystem(FrameStep::Render) {}
    void Render() override {
        if (!Graphics::device().drawsPixels()) return;  // nobody sees the frame: don't walk the scene for it
        Graphics::RenderFrame();
        Graphics::device().Present(Graphics::frame());
    }
    void Shutdown() override { Graphics::Reset(); }
};

}  // namespace

RenderDevice& Graphics::device() { return *S().device; }

// Null puts the null device back. The screen size and the hooks are kept.
void Graphics::SetDevice(std::unique_ptr<RenderDevice> device) {
    auto& s = S();
    s.frame.reset();  // belongs to the old device
    RenderTexture::SetActive(nullptr);
    s.device = device ? std::move(device) : std::make_unique<NullRenderDevice>();
}

int Graphics::screenWidth() { return S().width; }
int Graphics::screenHeight() { return S().height; }

void Graphics::SetScreenSize(int width, int height) {
    auto& s = S();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    // `frame()` makes a new one when next asked, so a reference taken earlier must not be held
    // across a size change.
    if (s.frame && (s.frame->width() != s.width || s.frame->height() != s.height)) s.frame.reset();
}

RenderTexture& Graphics::frame() {
    auto& s = S();
    if (!s.frame) {
        s.frame = std::make_unique<RenderTexture>(s.width, s.height, 24);
        s.frame->name = "frame";
    }
    return *s.frame;
}

int Graphics::AddDrawHook(int order, DrawHook hook) {
    auto& s = S();
    s.hooks.push_back({++s.lastHookId, order, std::move(hook)});
    // The new hook is at the back and the sort is stable: orders 5, 0, 5 added as ids 1, 2, 3 run
    // as 2, 1, 3.
    std::stable_sort(s.hooks.begin(), s.hooks.end(),
                     [](const Hook& a, const Hook& b) { return a.order < b.order; });
    return s.lastHookId;
}

void Graphics::RemoveDrawHook(int id) {
    std::erase_if(S().hooks, [id](const Hook& h) { return h.id == id; });
}

void Graphics::RenderFrame() {
    // Cameras that draw into their own targets first, so the frame can show what they drew.
    std::vector<Camera*> cameras(Camera::allCameras().begin(), Camera::allCameras().end());
    // Equal depths keep their order from the camera list; sorting a copy leaves that list alone.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    for (Camera* c : cameras)
        if (c->targetTexture()) c->Render();

    Painter painter(frame());
    painter.Clear(Color::black());
    for (Camera* c : cameras)
        if (!c->targetTexture()) c->RenderInto(painter);

    // A copy: a hook may add or remove hooks.
    const std::vector<Hook> hooks = S().hooks;
    for (const Hook& h : hooks) {
        // A clip left by a camera or an earlier hook must not cut this one.
        painter.ClearClip();
        try {
            h.fn(painter);
        } catch (const std::exception& e) {
            // The remaining hooks still run after a std::exception; a throw of another type leaves
            // the function.
            Log::Error(std::string("a draw hook threw: ") + e.what());
        }
    }
    painter.ClearClip();
}

std::shared_ptr<Texture2D> Graphics::CaptureFrame() {
    RenderTexture& f = frame();
    auto out = Texture2D::Create(f.width(), f.height());
    RenderTexture* previous = RenderTexture::active();
    // The frame is made active just for `ReadPixels`, and the caller's target is put back
    // afterwards.
    RenderTexture::SetActive(&f);
    out->ReadPixels({0, 0, f.width(), f.height()}, 0, 0);
    RenderTexture::SetActive(previous);
    out->Apply();
    return out;
}

bool Graphics::SaveScreenshot(const std::string& path) { return CaptureFrame()->SavePNG(path); }

void Graphics::Blit(Texture& source, RenderTexture& dest, const Material* material) {
    if (&source == &dest) {
        Log::Warning("Blit: the source is the target; nothing drawn");
        return;
    }
    Painter painter(dest);
    const Material& m = material ? *material : *Material::DefaultSprite();
    // A shader without a blit pass draws nothing.
    if (m.shader().blit) m.shader().blit(painter, m, source);
}

Subsystem& Graphics::subsystem() {
    static GraphicsSubsystem s;
    return s;
}

// The id counter is not reset here, so an id from before cannot remove a hook added later. The
// screen size stays too.
void Graphics::Reset() {
    auto& s = S();
    s.hooks.clear();
    s.frame.reset();
    RenderTexture::SetActive(nullptr);
    s.device = std::make_unique<NullRenderDevice>();
}

}  // namespace engine
