#include "game/scenes/PanelLayout.h"

#include <map>
#include <utility>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "game/panels/ButtonCustom.h"
#include "render/Draw.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Game::PanelLayout {

using engine::Color;
using engine::Draw;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The panels' pictures, drawn once per run and size (a rounded shape does not stretch).
struct PanelArt : engine::Asset {
    static constexpr const char* Path = "Panels/Art";
    std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> cards, buttons;
    std::shared_ptr<engine::Sprite> close, backdrop;

    static PanelArt& Get() {
        if (auto* art = engine::Resources::Load<PanelArt>(Path)) return *art;
        auto art = std::make_unique<PanelArt>();
        auto close = engine::Texture2D::Create(64, 64);
        Draw::FillCircle(*close, {32, 32}, 30, Color::FromRGBA8(240, 110, 130));
        Draw::StrokeCircle(*close, {32, 32}, 29, 3, Color::white());
        Draw::Line(*close, {22, 22}, {42, 42}, 6, Color::white());
        Draw::Line(*close, {22, 42}, {42, 22}, 6, Color::white());
        close->Apply();
        art->close = engine::Sprite::Create(close, 1);
        art->backdrop = engine::Sprite::Create(Draw::Solid(2, 2, Color::white()), 1);
        return *engine::Resources::Add(Path, std::move(art));
    }

    std::shared_ptr<engine::Sprite> Card(Vector2 size) {
        auto& sprite = cards[Key(size)];
        if (!sprite)
            sprite = engine::Sprite::Create(
                Draw::Panel(Key(size).first, Key(size).second, 36, Color::FromRGBA8(255, 248, 240),
                            Color::FromRGBA8(250, 190, 200), 6),
                1);
        return sprite;
    }
    // White, tinted by its image; a lighter band along the top reads as a soft bevel.
    std::shared_ptr<engine::Sprite> Button(Vector2 size) {
        auto& sprite = buttons[Key(size)];
        if (!sprite) {
            const auto [w, h] = Key(size);
            const float fw = static_cast<float>(w), fh = static_cast<float>(h);
            auto t = Draw::Panel(w, h, fh * 0.4f, Color::white(), Color(0, 0, 0, 0.18f), 3);
            Draw::FillRoundedRect(*t, engine::Rect(fh * 0.2f, fh * 0.55f, fw - fh * 0.4f, fh * 0.25f),
                                  fh * 0.12f, Color(1, 1, 1, 0.35f));
            t->Apply();
            sprite = engine::Sprite::Create(t, 1);
        }
        return sprite;
    }

private:
    static std::pair<int, int> Key(Vector2 size) {
        return {static_cast<int>(size.x), static_cast<int>(size.y)};
    }
};

RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(&go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

}  // namespace

RectTransform* UiObject(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(&go->transform());
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

engine::Text* AddText(RectTransform& rt, int size, engine::TextAnchor align, std::string text, Color color) {
    auto* label = rt.gameObject().AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(align);
    label->SetColor(color);
    if (color == Color::white()) label->SetOutline(kInk, 3);
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

engine::Image* AddImage(RectTransform& rt, std::shared_ptr<engine::Sprite> sprite, bool raycast) {
    auto* image = rt.gameObject().AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Button* AddButton(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                          const std::string& label, Color color) {
    RectTransform* rt = UiObject(name, parent, position, size);
    AddImage(*rt, PanelArt::Get().Button(size), true)->SetColor(color);
    RectTransform* text = Stretched("Label", rt);
    AddText(*text, kBodyFontSize, engine::TextAnchor::MiddleCenter, label);
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    rt->gameObject().AddComponent<ButtonCustom>()->button = button;
    return button;
}

engine::Button* AddCloseButton(RectTransform& card) {
    const Vector2 size = card.sizeDelta();
    RectTransform* rt = UiObject("CloseBtn", &card, {size.x / 2 - 28, size.y / 2 - 28}, {76, 76});
    AddImage(*rt, PanelArt::Get().close, true);
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    rt->gameObject().AddComponent<ButtonCustom>()->button = button;
    return button;
}

Panel Build(const std::string& name, Vector2 cardSize, const std::string& title) {
    auto* rootGo = GameObject::Create<RectTransform>(name + "Canvas");
    rootGo->AddComponent<engine::Canvas>()->SetSortingOrder(kCanvasOrder);
    auto* scaler = rootGo->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* root = static_cast<RectTransform*>(&rootGo->transform());

    RectTransform* backdrop = Stretched("Backdrop", root);
    AddImage(*backdrop, PanelArt::Get().backdrop, true)->SetColor(Color(0.2f, 0.1f, 0.15f, 0.55f));

    RectTransform* card = UiObject("Card", root, {0, 0}, cardSize);
    AddImage(*card, PanelArt::Get().Card(cardSize), true);  // taps on the card stay on the card
    RectTransform* heading = UiObject("Title", card, {0, cardSize.y / 2 - 60}, {cardSize.x - 140, 70});
    engine::Text* text = AddText(*heading, kTitleFontSize, engine::TextAnchor::MiddleCenter, title);
    return {root, card, text};
}

}  // namespace Game::PanelLayout
