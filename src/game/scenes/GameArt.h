#pragma once
// The game scene's own pictures, drawn from code once per run: background, glass container and the
// danger line. Item, mascot and warning art belong to the item assets.
#include <memory>

#include "render/Sprite.h"

namespace Game::Art {

// About three texels to four screen pixels at 720x1280: soft glass and lines need no more, and start-up
// stays quick.
inline constexpr float kPixelsPerUnit = 50.0f;

// As wide as `widthUnits`, twice as tall.
std::shared_ptr<engine::Sprite> Background(float widthUnits);
// The glass: `rimUnits` of rim on every side, around its inside.
std::shared_ptr<engine::Sprite> Container(float widthUnits, float heightUnits, float rimUnits);
std::shared_ptr<engine::Sprite> DangerLine(float widthUnits);

}  // namespace Game::Art
