#pragma once
// The common layout of the panels opened over the game, as an editor would have made each of them: a canvas
// above the heads-up display, a dim backdrop over the whole screen that takes every touch meant for the
// game behind it, and a card with a title in the middle of the safe area (shrunk to fit it); plus the small
// builders of their contents (texts, pictures, buttons with the click sound). Canvas units of the 720 x 1280
// reference screen. Main thread, inside a scene build.
#include <memory>
#include <string>

#include "core/Math.h"
#include "render/Sprite.h"
#include "ui/Text.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Game::PanelLayout {

inline constexpr int kCanvasOrder = 10;  // over the heads-up display
// The tool panel sits under the tool bar (HudLayout::kToolBarOrder), so that a second press on the chosen
// tool's button can cancel it, and under every other panel.
inline constexpr int kToolPanelOrder = 5;
inline constexpr int kTitleFontSize = 44;
inline constexpr int kBodyFontSize = 28;
inline const engine::Color kInk = engine::Color::FromRGBA8(120, 70, 90);
inline const engine::Color kGreen = engine::Color::FromRGBA8(96, 196, 120);
inline const engine::Color kOrange = engine::Color::FromRGBA8(250, 160, 70);
inline const engine::Color kPink = engine::Color::FromRGBA8(240, 120, 150);
inline const engine::Color kGrey = engine::Color::FromRGBA8(180, 170, 190);

struct Panel {
    engine::RectTransform* root;  // carries the canvas: the panel's controller goes here
    engine::RectTransform* card;
    engine::Text* title;
};

// A panel of `cardSize` with `title` along its top, in the scene being built, on a canvas of `order`.
Panel Build(const std::string& name, engine::Vector2 cardSize, const std::string& title,
            int order = kCanvasOrder);

// A child centred at `position` from its parent's centre.
engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size);
engine::Text* AddText(engine::RectTransform& rt, int size, engine::TextAnchor align, std::string text,
                      engine::Color color = engine::Color::white());
engine::Image* AddImage(engine::RectTransform& rt, std::shared_ptr<engine::Sprite> sprite,
                        bool raycast = false);
// A rounded button of `color` with `label` (its first child) and the click sound.
engine::Button* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size, const std::string& label, engine::Color color);
// A rounded picture of `color`, `size` canvas units (a tab's look).
std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vector2 size, engine::Color color);
// An on/off switch: a green pill with its knob to the right; its first child, the off marker, is a grey pill
// with the knob to the left, drawn over it. No click sound: the setting it switches may be the sound.
engine::Button* AddSwitch(engine::Transform* parent, const std::string& name, engine::Vector2 position);
// The round close button at the card's top right corner.
engine::Button* AddCloseButton(engine::RectTransform& card);

}  // namespace Game::PanelLayout
