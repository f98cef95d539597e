#include "render/Platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <string_view>

#include "audio/Audio.h"
#include "core/Application.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "input/Input.h"
#include "render/Graphics.h"
#include "render/RendererChoice.h"
#include "render/SdlRenderDevice.h"
#include "render/SdlWindowPresenter.h"
#include "render/SoftwareRenderDevice.h"

namespace engine {

namespace {

KeyCode ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

int ToButton(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
}

// SIGTERM and SIGINT end the run as a closed window does: the handler only notes the signal, and the next
// frame's events turn it into Application::Quit, so the quit (and its save) runs on the main thread. The
// handler is one-shot (SA_RESETHAND): a second signal ends a game stuck in its quit at once.
volatile std::sig_atomic_t gQuitSignal = 0;

void NoteQuitSignal(int signal) { gQuitSignal = signal; }

class QuitSignals {
public:
    void Install() {
        Restore();
        gQuitSignal = 0;
        struct sigaction action {};
        action.sa_handler = &NoteQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], nullptr, &previous_[i]);
            // A signal the caller ignores (a game started in the background or under nohup) stays ignored.
            if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
        }
        installed_ = true;
    }
    void Restore() {
        if (!installed_) return;
        for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
        installed_ = false;
    }
    // The signal noted since the last call, or 0.
    static int Take() {
        const int signal = gQuitSignal;
        gQuitSignal = 0;
        return signal;
    }

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT};
    struct sigaction previous_[std::size(kSignals)]{};
    bool installed_ = false;
};

class PlatformSubsystem final : public Subsystem {
public:
    PlatformSubsystem() : Subsystem(FrameStep::Platform) {}
    SDL_Window* window = nullptr;
    Uint32 sdlSystems = 0;
    bool installed = false;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> our finger id (from 1)
    QuitSignals quitSignals;

    // With a logical size set on the renderer, SDL itself maps pointer events into the logical screen
    // (mouse positions in logical pixels, touches normalised over it) before they are queued: they are only
    // turned y up here, never mapped a second time.
    static Vector2 FromLogical(float lx, float ly) {
        return {lx, static_cast<float>(Graphics::screenHeight()) - ly};
    }
    static Vector2 FromNormalised(float nx, float ny) {
        return FromLogical(nx * static_cast<float>(Graphics::screenWidth() - 1),
                           ny * static_cast<float>(Graphics::screenHeight() - 1));
    }
    int Finger(SDL_FingerID id, bool make) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        if (!make) return -1;
        int n = 1;
        for (bool taken = true; taken; ++n) {
            taken = false;
            for (auto& [k, v] : fingers) taken |= v == n;
            if (!taken) break;
        }
        fingers[id] = n;
        return n;
    }

    void PollEvents() override {
        if (const int signal = QuitSignals::Take()) {
            Log::Info(std::string(signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                      ": quitting, as a closed window does");
            Application::Quit();
        }
        if (!window) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::NotifyPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::NotifyPause(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    Input::CancelAll();
                    Application::NotifyPause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    Application::NotifyPause(false);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (e.motion.state & SDL_BUTTON_LMASK)
                    Input::PointerMove(0, FromLogical(e.motion.x, e.motion.y));
                else
                    Input::MouseMove(FromLogical(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int b = ToButton(e.button.button);
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const Vector2 p = FromLogical(e.button.x, e.button.y);
                if (b == 0)
                    down ? Input::PointerDown(0, p) : Input::PointerUp(0, p);
                else if (b > 0)
                    Input::MouseButton(b, down);
                break;
            }
            case SDL_FINGERDOWN:
                Input::PointerDown(Finger(e.tfinger.fingerId, true),
                                   FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                if (int f = Finger(e.tfinger.fingerId, false); f > 0)
                    Input::PointerMove(f, FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (int f = Finger(e.tfinger.fingerId, false); f > 0) {
                    Input::PointerUp(f, FromNormalised(e.tfinger.x, e.tfinger.y));
                    fingers.erase(e.tfinger.fingerId);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat) break;
                if (KeyCode k = ToKey(e.key.keysym.sym); k != KeyCode::None)
                    Input::Key(k, e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }

    void Shutdown() override {
        Graphics::Reset();  // the renderer goes before its window
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        fingers.clear();
        if (sdlSystems) SDL_QuitSubSystem(sdlSystems);
        sdlSystems = 0;
        quitSignals.Restore();
        installed = false;
    }
};

// The OpenGL GL_RENDERER string of the context that SDL's renderer made current: empty for a renderer that
// is not OpenGL.
std::string GlRendererName(const SDL_RendererInfo& info) {
    if (std::string_view(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

RendererChoice::Request AskedRenderer() {
    const char* value = std::getenv(RendererChoice::kVariable);
    const auto request = RendererChoice::ParseRequest(value ? value : "");
    if (!request)
        Log::Warning(std::string(RendererChoice::kVariable) + "=" + value +
                     " is none of auto, gpu, software: the renderer is chosen as for auto");
    // SDL's own software renderer asked for: the engine's rasteriser draws, which is faster.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (request.value_or(RendererChoice::Request::Auto) == RendererChoice::Request::Auto && driver &&
        SDL_strcasecmp(driver, "software") == 0)
        return RendererChoice::Request::Software;
    return request.value_or(RendererChoice::Request::Auto);
}

// The window's device, its renderer showing the logical screen letterboxed (null when none can be made).
// A GPU renderer draws the scene itself. Without one (a software renderer, or OpenGL rasterising on the
// processor) the engine's rasteriser draws the frames and SDL's software renderer only shows them on the
// window's own surface.
std::unique_ptr<RenderDevice> WindowDevice(SDL_Window* window, int width, int height) {
    const RendererChoice::Request request = AskedRenderer();
    if (request != RendererChoice::Request::Software) {
        if (SDL_Renderer* gpu = SDL_CreateRenderer(
                window, -1,
                SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC)) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(gpu, &info);
            const std::string gl = GlRendererName(info);
            if (!RendererChoice::UseEngineRasteriser(request, (info.flags & SDL_RENDERER_SOFTWARE) != 0,
                                                     gl)) {
                SDL_RenderSetLogicalSize(gpu, width, height);
                return std::make_unique<SdlRenderDevice>(gpu);
            }
            Log::Info(std::string("no GPU (SDL's renderer is \"") + info.name +
                      (gl.empty() ? "" : "\" on \"" + gl) +
                      "\"): the engine's rasteriser draws the frames, SDL only shows them");
            SDL_DestroyRenderer(gpu);
        }
    }
    SDL_Renderer* shower = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!shower) return nullptr;
    SDL_RenderSetLogicalSize(shower, width, height);
    return std::make_unique<SoftwareRenderDevice>(std::make_unique<SdlWindowPresenter>(shower));
}

PlatformSubsystem& P() {
    static PlatformSubsystem p;
    return p;
}

}  // namespace

bool Platform::installed() { return P().installed; }
SDL_Window* Platform::window() { return P().window; }

bool Platform::Install(const PlatformOptions& o) {
    auto& p = P();
    if (p.installed) p.Shutdown();
    p.installed = true;
    Engine::AddSubsystem(&p);
    Engine::AddSubsystem(&Input::subsystem());
    Engine::AddSubsystem(&Graphics::subsystem());
    Graphics::SetScreenSize(o.width, o.height);
    IMG_Init(IMG_INIT_PNG);
    // The same handlers with a window or without: SDL's own would only turn the signal into its quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    p.quitSignals.Install();

    bool ok = true;
    std::unique_ptr<RenderDevice> device;
    if (o.headless) {
        if (o.draw) device = std::make_unique<SoftwareRenderDevice>();
    } else {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // A software renderer shows frames on the window's own surface: backed by OpenGL, that surface
        // would bring back the cost of a software OpenGL for a plain copy. A GPU renderer never uses it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("cannot start video: ") + SDL_GetError());
            ok = false;
        } else {
            p.sdlSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
            // Fit the window to the desktop, keeping the screen's shape.
            int w = o.width, h = o.height;
            SDL_Rect usable;
            if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (w > usable.w || h > usable.h - 40)) {
                const float k = std::min(static_cast<float>(usable.w) / static_cast<float>(w),
                                         static_cast<float>(usable.h - 40) / static_cast<float>(h));
                w = static_cast<int>(static_cast<float>(w) * k);
                h = static_cast<int>(static_cast<float>(h) * k);
            }
            p.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (p.window) device = WindowDevice(p.window, o.width, o.height);
            if (!device) {
                Log::Error(std::string("cannot open the window: ") + SDL_GetError());
                ok = false;
            }
        }
    }
    Graphics::SetDevice(std::move(device));
    Audio::Install(o.headless || !o.audio ? AudioDeviceKind::Null : AudioDeviceKind::Mixer);
    return ok;
}

}  // namespace engine
