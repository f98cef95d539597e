/*
 * Turns the user's request and the facts found about SDL's renderer into one yes or no. An
 * explicit request wins outright; the detected facts count only for Auto.
 */
#include "render/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::optional<RendererChoice::Request> RendererChoice::ParseRequest(std::string_view value) {
    const std::string v = Lower(value);
    if (v.empty() || v == "auto") return Request::Auto;
    if (v == "gpu") return Request::Gpu;
    if (v == "software") return Request::Software;
    // Kept apart from Auto, so the caller can tell a mistyped value from no request.
    return std::nullopt;
}

bool RendererChoice::IsSoftwareGl(std::string_view glRenderer) {
    // The names that processor-only OpenGL implementations report (Mesa's three rasterisers, and the
    // generic fallbacks of the desktop systems).
    static constexpr std::string_view kSoftware[] = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "apple software renderer"};
    // The table is in lower case, so the name is lowered to match; a substring is enough, whatever
    // text surrounds it.
    const std::string name = Lower(glRenderer);
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

bool RendererChoice::UseEngineRasteriser(Request request, bool sdlRendererIsSoftware,
                                         std::string_view glRenderer) {
    switch (request) {
        case Request::Gpu:
            return false;
        case Request::Software:
            return true;
        case Request::Auto:
            break;
    }
    return sdlRendererIsSoftware || IsSoftwareGl(glRenderer);
}

}  // namespace engine
