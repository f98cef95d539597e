#pragma once
// Who draws a window's frames: SDL's renderer (on a GPU), or the engine's rasteriser, whose frames a plain
// software window surface shows. Where OpenGL is itself a software rasteriser, SDL still counts its OpenGL
// renderer as accelerated, and drawing through it costs several times the processor time of the engine's
// rasteriser at the same frame rate: such an OpenGL counts as no GPU. Pure decisions over what the
// platform found, so that tests can ask them without a window.
#include <optional>
#include <string_view>

namespace engine {

class RendererChoice {
public:
    // What the user asked for (the PIBO_RENDERER environment variable): the choice made here, SDL's GPU
    // renderer whatever it runs on, or the engine's rasteriser.
    enum class Request { Auto, Gpu, Software };
    static constexpr const char* kVariable = "PIBO_RENDERER";

    // "auto", "gpu" or "software", in any case; an empty or absent value is Auto. Unknown: nullopt.
    static std::optional<Request> ParseRequest(std::string_view value);

    // Whether an OpenGL GL_RENDERER string names a rasteriser that runs on the processor.
    static bool IsSoftwareGl(std::string_view glRenderer);

    // True when the engine's rasteriser should draw: asked for, or SDL's renderer is a software one, or
    // it draws through a software OpenGL. `glRenderer` is empty when SDL's renderer is not OpenGL.
    static bool UseEngineRasteriser(Request request, bool sdlRendererIsSoftware, std::string_view glRenderer);
};

}  // namespace engine
