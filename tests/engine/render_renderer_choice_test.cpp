// Who draws a window's frames: OpenGL implementations that rasterise on the processor count as no GPU,
// real GPUs keep SDL's renderer, and what the user asks for wins over both.
#include <gtest/gtest.h>

#include "render/RendererChoice.h"
#include "support/CaseName.h"

namespace {

using engine::RendererChoice;
using Request = RendererChoice::Request;

// One row per GL_RENDERER string; software is the answer IsSoftwareGl must give for glRenderer.
struct GlCase {
    const char* name;
    const char* glRenderer;
    bool software;
};

// GL_RENDERER strings as the implementations report them.
const GlCase kGlRenderers[] = {
    {"llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", "softpipe", true},
    {"old swrast", "Mesa X11 swrast", true},
    {"classic software rasterizer", "Software Rasterizer", true},
    {"windows fallback", "GDI Generic", true},
    {"mac fallback", "Apple Software Renderer", true},
    {"upper case", "LLVMPIPE (LLVM 17.0.0, 128 bits)", true},
    {"integrated gpu", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"discrete gpu", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
    {"radeon", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
    {"virtual machine gpu", "virgl (Mesa) ", false},
    {"not opengl", "", false},
};

class GlRendererName : public testing::TestWithParam<GlCase> {};

// The table rules out simple matching. "LLVMPIPE" must count as software, so case is ignored,
// while the radeon string also contains "LLVM" and must count as a GPU, so that word alone proves
// nothing. The string is streamed so that a failure shows which one was misjudged.
TEST_P(GlRendererName, IsClassifiedBySoftwareOrGpu) {
    EXPECT_EQ(RendererChoice::IsSoftwareGl(GetParam().glRenderer), GetParam().software)
        << GetParam().glRenderer;
}

// Each row becomes a test of its own, and googletest needs the generated names to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Names, GlRendererName, testing::ValuesIn(kGlRenderers), testing_support::CaseName());

// The request and the two facts it is weighed against: sdlSoftware for SDL's own renderer and
// glRenderer for the OpenGL one. engineDraws is the expected result, false meaning that SDL keeps
// drawing.
struct ChoiceCase {
    const char* name;
    Request request;
    bool sdlSoftware;
    const char* glRenderer;
    bool engineDraws;
};

// Under Auto one software sign is enough: with sdlSoftware false, the llvmpipe string alone gives
// true. The Gpu rows repeat each sign separately and expect false, so neither may override the
// request; the Software row expects true despite a real GPU.
const ChoiceCase kChoices[] = {
    {"a gpu keeps sdl", Request::Auto, false, "Mesa Intel(R) UHD Graphics 620", false},
    {"a gpu without opengl keeps sdl", Request::Auto, false, "", false},
    {"software opengl goes to the engine", Request::Auto, false, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"sdl software renderer goes to the engine", Request::Auto, true, "", true},
    {"gpu asked keeps sdl over software opengl", Request::Gpu, false, "llvmpipe (LLVM 15.0.6, 256 bits)",
     false},
    {"gpu asked keeps sdl over its software renderer", Request::Gpu, true, "", false},
    {"software asked goes to the engine over a gpu", Request::Software, false, "NVIDIA GeForce RTX 3060",
     true},
};

class WindowRenderer : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowRenderer, IsChosenFromTheRequestAndWhatTheMachineHas) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(RendererChoice::UseEngineRasteriser(c.request, c.sdlSoftware, c.glRenderer), c.engineDraws);
}

INSTANTIATE_TEST_SUITE_P(Choices, WindowRenderer, testing::ValuesIn(kChoices), testing_support::CaseName());

// An unknown word gives nullopt instead of falling back to Auto, so a caller can tell a mistake
// from a choice. Case is ignored but spaces are not trimmed: "GPU" is read, "gpu " is refused.
// Comparing with a Request also checks that a value is present, since an empty optional never
// equals one.
TEST(RendererRequest, ReadsTheWordsInAnyCaseAndRefusesOthers) {
    EXPECT_EQ(RendererChoice::ParseRequest(""), Request::Auto);
    EXPECT_EQ(RendererChoice::ParseRequest("auto"), Request::Auto);
    EXPECT_EQ(RendererChoice::ParseRequest("GPU"), Request::Gpu);
    EXPECT_EQ(RendererChoice::ParseRequest("Software"), Request::Software);
    EXPECT_EQ(RendererChoice::ParseRequest("opengl"), std::nullopt);
    EXPECT_EQ(RendererChoice::ParseRequest("gpu "), std::nullopt);
}

}  // namespace
