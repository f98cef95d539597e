#include "game/scenes/PanelLayout.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "game/scenes/PanelArt.h"
#include "game/scenes/SafeAreaLayout.h"
#include "game/scenes/UiBuilder.h"
#include "render/Draw.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Game::PanelLayout {

using engine::Color;
using engine::Draw;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr std::pair<int, int> kSwitchSize{130, 64};

// The panels' pictures, drawn once per run and size (a rounded shape does not stretch).
struct PanelShapes : engine::Asset {
    static constexpr const char* Path = "Panels/Shapes";
    std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> cards, buttons;
    std::map<std::pair<std::pair<int, int>, uint32_t>, std::shared_ptr<engine::Sprite>> rounded;  // by colour
    std::shared_ptr<engine::Sprite> switchOn, switchOff;
    std::shared_ptr<engine::Sprite> close;

    static PanelShapes& Get() {
        if (auto* art = engine::Resources::Load<PanelShapes>(Path)) return *art;
        auto art = std::make_unique<PanelShapes>();
        auto close = engine::Texture2D::Create(64, 64);
        Draw::FillCircle(*close, {32, 32}, 30, Color::FromRGBA8(240, 110, 130));
        Draw::StrokeCircle(*close, {32, 32}, 29, 3, Color::white());
        Draw::Line(*close, {22, 22}, {42, 42}, 6, Color::white());
        Draw::Line(*close, {22, 42}, {42, 22}, 6, Color::white());
        close->Apply();
        art->close = engine::Sprite::Create(close, 1);
        art->switchOn = Switch(Color::FromRGBA8(96, 196, 120), true);
        art->switchOff = Switch(Color::FromRGBA8(190, 184, 196), false);
        return *engine::Resources::Add(Path, std::move(art));
    }

    static std::shared_ptr<engine::Sprite> Switch(Color fill, bool on) {
        auto t = Draw::Panel(kSwitchSize.first, kSwitchSize.second, 32, fill, Color(0, 0, 0, 0.15f), 3);
        const float h = static_cast<float>(kSwitchSize.second);
        const float x = on ? static_cast<float>(kSwitchSize.first) - h / 2 : h / 2;
        Draw::FillCircle(*t, {x, h / 2}, h / 2 - 7, Color::white());
        t->Apply();
        return engine::Sprite::Create(t, 1);
    }

    std::shared_ptr<engine::Sprite> Rounded(Vector2 size, Color color) {
        const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)) & 0xff; };
        const uint32_t rgba = byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
        auto& sprite = rounded[{Key(size), rgba}];
        if (!sprite)
            sprite = engine::Sprite::Create(Draw::Panel(Key(size).first, Key(size).second, size.y * 0.4f,
                                                        color, Color(0, 0, 0, 0.12f), 3),
                                            1);
        return sprite;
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

}  // namespace

RectTransform* UiObject(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
    return Ui::Object(name.c_str(), parent, {0.5f, 0.5f}, position, size);
}

engine::Text* AddText(RectTransform& rt, int size, engine::TextAnchor align, std::string text, Color color) {
    engine::Text* label = Ui::AddText(rt, size, align);
    label->SetText(std::move(text));
    if (color != Color::white()) {  // coloured text on the card needs no outline
        label->SetColor(color);
        label->SetOutline(color, 0);
    }
    return label;
}

engine::Image* AddImage(RectTransform& rt, std::shared_ptr<engine::Sprite> sprite, bool raycast) {
    return Ui::AddImage(rt, std::move(sprite), raycast);
}

engine::Button* AddButton(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                          const std::string& label, Color color) {
    RectTransform* rt = UiObject(name, parent, position, size);
    engine::Button* button = Ui::AddButton(*rt, PanelShapes::Get().Button(size));
    rt->gameObject().GetComponent<engine::Image>()->SetColor(color);
    AddText(*Ui::Stretched("Label", rt), kBodyFontSize, engine::TextAnchor::MiddleCenter, label);
    return button;
}

std::shared_ptr<engine::Sprite> RoundedSprite(Vector2 size, Color color) {
    return PanelShapes::Get().Rounded(size, color);
}

engine::Button* AddSwitch(engine::Transform* parent, const std::string& name, Vector2 position) {
    const Vector2 size{static_cast<float>(kSwitchSize.first), static_cast<float>(kSwitchSize.second)};
    RectTransform* rt = UiObject(name, parent, position, size);
    AddImage(*rt, PanelShapes::Get().switchOn, true);
    RectTransform* off = Ui::Stretched("Off", rt);
    AddImage(*off, PanelShapes::Get().switchOff);
    return rt->gameObject().AddComponent<engine::Button>();
}

engine::Button* AddCloseButton(RectTransform& card) {
    const Vector2 size = card.sizeDelta();
    RectTransform* rt = UiObject("CloseBtn", &card, {size.x / 2 - 28, size.y / 2 - 28}, {76, 76});
    return Ui::AddButton(*rt, PanelShapes::Get().close);
}

Panel Build(const std::string& name, Vector2 cardSize, const std::string& title, int order) {
    const std::string canvasName = name + "Canvas";
    auto* root = static_cast<RectTransform*>(Ui::Canvas(canvasName.c_str(), order));
    RectTransform* backdrop = Ui::Stretched("Backdrop", root);
    AddImage(*backdrop, PanelArt::Get()->backdrop, true)->SetColor(Color(0.2f, 0.1f, 0.15f, 0.55f));

    RectTransform* card = UiObject("Card", SafeAreaLayout::CardFrame(*root, cardSize), {0, 0}, cardSize);
    AddImage(*card, PanelShapes::Get().Card(cardSize), true);  // taps on the card stay on the card
    RectTransform* heading = UiObject("Title", card, {0, cardSize.y / 2 - 60}, {cardSize.x - 140, 70});
    engine::Text* text = AddText(*heading, kTitleFontSize, engine::TextAnchor::MiddleCenter, title);
    return {root, card, text};
}

}  // namespace Game::PanelLayout
