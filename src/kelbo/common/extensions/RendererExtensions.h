#pragma once
namespace engine {
class Renderer;
}

namespace Kelbo {

// Depth writing of a renderer's own material, when it has a "_Color": "_ZWrite" 1 and queue 3000, or
// "_ZWrite" 0 and queue 3100. Other materials are left alone.
class RendererExtensions {
public:
    static void EnableZWrite(engine::Renderer& renderer);
    static void DisableZWrite(engine::Renderer& renderer);
};

}  // namespace Kelbo
