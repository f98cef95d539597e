/*
 * Creates the canvases, rectangles and widgets that screens are put together from. Canvas gives
 * the root, Object hangs a rectangle under a parent, and the Add functions put components on the
 * object of a rectangle that already exists. Stretched and AddButton are built on Object and
 * AddImage, so a change to those two reaches them as well.
 */
#include "game/scenes/UiBuilder.h"

#include "core/GameObject.h"
#include "game/panels/ButtonCustom.h"
#include "render/Texture.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"

namespace Game::Ui {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

engine::Transform* Canvas(const char* name, int sortingOrder) {
    auto* canvasGo = GameObject::Create<RectTransform>(name);
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    // Halfway between following the width and following the height, so neither side alone decides
    // the scale.
    scaler->SetMatchWidthOrHeight(0.5f);
    return &canvasGo->transform();
}

RectTransform* Object(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                      engine::Vector2 position, engine::Vector2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(&go->transform());
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    // With the pivot on the anchor, `position` is the gap between matching points: anchor {1, 0}
    // at {-10, 10} puts the lower right corner 10 units inside the parent's.
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

engine::Text* AddText(RectTransform& rt, int size, engine::TextAnchor align) {
    auto* text = rt.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(align);
    text->SetColor(Color::white());
    text->SetOutline(Color::FromRGBA8(120, 70, 90), 3);
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* AddImage(RectTransform& rt, std::shared_ptr<engine::Sprite> sprite, bool raycast) {
    auto* image = rt.gameObject().AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(raycast);
    return image;
}

RectTransform* Centred(RectTransform* rt) {
    // The anchor stays as it was, so the anchored position now places the centre instead of the
    // matching corner or edge.
    rt->SetPivot({0.5f, 0.5f});
    return rt;
}

RectTransform* Stretched(const char* name, engine::Transform* parent) {
    // The zero size matters once the anchors are spread: the size is then added to the parent's,
    // and zero makes the two equal.
    RectTransform* rt = Object(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    return rt;
}

std::shared_ptr<engine::Sprite> Sprite(std::shared_ptr<engine::Texture2D> texture, const char* name) {
    // Changes the caller's texture itself, not a copy, so anyone else holding it sees the new
    // name.
    texture->name = name;
    texture->Apply();
    return engine::Sprite::Create(std::move(texture), engine::Image::kReferencePixelsPerUnit);
}

engine::Button* AddButton(RectTransform& rt, std::shared_ptr<engine::Sprite> sprite) {
    // The picture must be a touch target here, unlike AddImage's default, as it is what receives
    // the button's touches.
    AddImage(rt, std::move(sprite), true);
    auto* button = rt.gameObject().AddComponent<engine::Button>();
    rt.gameObject().AddComponent<ButtonCustom>()->button = button;
    return button;
}

}  // namespace Game::Ui
