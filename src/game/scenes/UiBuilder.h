#pragma once
// Building blocks of the scenes' screen-space interfaces, as a layout editor would place them: a canvas
// scaled from the 720x1280 reference, anchored rectangles, the game's outlined text, pictures and buttons
// with the click sound. Main thread.
#include <memory>

#include "core/Math.h"
#include "core/Transform.h"
#include "render/Sprite.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine {
class Button;
class Texture2D;
}  // namespace engine

namespace Game::Ui {

// A canvas object, drawn at `sortingOrder`, whose children are laid out on the reference screen.
engine::Transform* Canvas(const char* name, int sortingOrder);
// A rectangle of `size` whose anchor and pivot are both `anchor`, at `position` from it.
engine::RectTransform* Object(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size);
// White text with the game's dark outline, not a touch target.
engine::Text* AddText(engine::RectTransform& rt, int size, engine::TextAnchor align);
// A picture, a touch target only when `raycast` is set.
engine::Image* AddImage(engine::RectTransform& rt, std::shared_ptr<engine::Sprite> sprite,
                        bool raycast = false);

// The rectangle, turned to place and scale about its centre.
engine::RectTransform* Centred(engine::RectTransform* rt);
// A rectangle stretched over the whole of its parent.
engine::RectTransform* Stretched(const char* name, engine::Transform* parent);
// A sprite of the whole texture (named and uploaded) whose native size on the canvas is its pixel size.
std::shared_ptr<engine::Sprite> Sprite(std::shared_ptr<engine::Texture2D> texture, const char* name);
// A button showing `sprite` that plays the click sound.
engine::Button* AddButton(engine::RectTransform& rt, std::shared_ptr<engine::Sprite> sprite);

}  // namespace Game::Ui
