#pragma once
// The window and the platform's events: one call sets up rendering, input and audio for a run.
//
// Windowed: an SDL window (resizable, letterboxed to the logical size), its renderer, the SDL_mixer
// audio device. A GPU renderer draws the frames itself. Without a GPU (SDL's renderer a software one, or
// its OpenGL a rasteriser on the processor: RendererChoice) the engine's own rasteriser draws them and
// SDL's software renderer only shows them on the window's plain surface (the faster of the two without a
// GPU). PIBO_RENDERER=gpu or =software forces either. Headless: no window, the engine's rasteriser
// drawing off screen, the null audio device. Each frame's PollEvents
// turns SDL events into Input state, focus lost / gained and the app going to / coming from the
// background into Application::NotifyPause(true / false), and a quit request into Application::Quit().
// SIGTERM and SIGINT are quit requests too, windowed or headless (noted by a handler, acted on by the next
// frame's events); a second one ends the process at once. Shutdown puts the earlier handlers back.
//
// Call after Engine::Init; Engine::Shutdown takes everything down again. Main thread only.
#include <string>

struct SDL_Window;

namespace engine {

struct PlatformOptions {
    bool headless = true;
    int width = 720;  // logical screen, pixels
    int height = 1280;
    std::string title = "pibo";
    bool audio = true;  // false: the null audio device even with a window
    // Headless only: false draws nothing (the null device), for runs whose frames nobody looks at.
    bool draw = true;
};

class Platform {
public:
    // Returns false (logged) when the window or renderer could not be made: the run goes on with the
    // null render device, drawing nothing.
    static bool Install(const PlatformOptions& options);
    static bool installed();
    // Null when headless.
    static SDL_Window* window();
};

}  // namespace engine
