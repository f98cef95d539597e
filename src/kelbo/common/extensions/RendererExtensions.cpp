/*
 * Switches a material's depth writing and its render queue together, through one helper that both
 * public methods call with their own pair of values.
 */
#include "kelbo/common/extensions/RendererExtensions.h"

#include "render/Material.h"
#include "render/Renderer.h"

namespace Kelbo {

namespace {
void SetZWrite(engine::Renderer& renderer, int zWrite, int renderQueue) {
    engine::Material& material = renderer.material();
    // This test comes before both writes, so a material without the property keeps its queue too.
    if (!material.HasProperty("_Color")) return;
    material.SetInt("_ZWrite", zWrite);
    material.renderQueue = renderQueue;
}
}  // namespace

void RendererExtensions::EnableZWrite(engine::Renderer& renderer) { SetZWrite(renderer, 1, 3000); }
void RendererExtensions::DisableZWrite(engine::Renderer& renderer) { SetZWrite(renderer, 0, 3100); }

}  // namespace Kelbo
