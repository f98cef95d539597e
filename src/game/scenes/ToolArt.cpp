/*
 * Paints the tools' pictures into textures and turns them into sprites. One hammer painter serves
 * both the world sprite and the button icon, at different scales; the other two icons have
 * painters of their own. ToolArt::Get looks the set up in Resources and, when it is absent, has
 * Draw make it and registers the result, so later calls find the same object. In these pictures y
 * grows upwards and later strokes cover earlier ones, so the order of the drawing calls matters.
 */
#include "game/scenes/ToolArt.h"

#include <array>
#include <cmath>

#include "render/Draw.h"
#include "render/Texture.h"

namespace Game {

using engine::Color;
using engine::Draw;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;

namespace {

// Makes the 112x152 hammer texture 1.75 by 2.375 world units.
constexpr float kHammerPixelsPerUnit = 64;
const Color kWood = Color::FromRGBA8(190, 120, 70);
const Color kWoodDark = Color::FromRGBA8(140, 82, 48);
const Color kSteel = Color::FromRGBA8(150, 160, 178);
const Color kSteelDark = Color::FromRGBA8(96, 104, 124);
const Color kShine(1, 1, 1, 0.45f);

// Handle and head, the head's striking face to the left.
void HammerShape(Texture2D& t, float scale) {
    // Positions along the height follow the texture, while thicknesses follow `scale`, so the two
    // must be chosen together. The head is 84 * scale wide: 1.2 takes 100.8 of 112 pixels, and
    // above about 1.33 its ends would fall outside.
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    const float cx = w * 0.5f;
    Draw::FillRoundedRect(t, Rect(cx - 9 * scale, h * 0.04f, 18 * scale, h * 0.7f), 8 * scale, kWoodDark);
    Draw::FillRoundedRect(t, Rect(cx - 6 * scale, h * 0.06f, 12 * scale, h * 0.68f), 6 * scale, kWood);
    // The handle ends at 0.74 h and the head starts at 0.66 h, so the head, painted later, hides
    // the joint.
    const Rect head(cx - 42 * scale, h * 0.66f, 84 * scale, 38 * scale);
    Draw::FillRoundedRect(t, head, 9 * scale, kSteelDark);
    Draw::FillRoundedRect(
        t, Rect(head.x + 4 * scale, head.y + 4 * scale, head.width - 8 * scale, head.height - 8 * scale),
        6 * scale, kSteel);
    Draw::FillRoundedRect(
        t, Rect(head.x + 8 * scale, head.y + head.height - 14 * scale, head.width - 16 * scale, 5 * scale),
        2.5f * scale, kShine);
}

std::shared_ptr<Texture2D> HammerIcon() {
    auto t = Texture2D::Create(ToolArt::kIconPixels, ToolArt::kIconPixels);
    HammerShape(*t, 1.1f);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> SwitchIcon() {
    const float s = ToolArt::kIconPixels, c = s * 0.5f, r = s * 0.32f;
    auto t = Texture2D::Create(ToolArt::kIconPixels, ToolArt::kIconPixels);
    const Color blue = Color::FromRGBA8(80, 150, 235), green = Color::FromRGBA8(90, 200, 130);
    Draw::Arc(*t, {c, c}, r, 20, 160, 14, blue);
    Draw::Arc(*t, {c, c}, r, 200, 340, 14, green);
    // Arrow heads at the ends of the two arcs, turning the same way.
    const auto head = [&](float degrees, Color color, float turn) {
        const float a = degrees * 3.14159265f / 180.0f;
        // `tip` is the middle of the triangle's base, on the ring. At 160 degrees it is about
        // (31.9, 97.5) and `along` is (-0.34, -0.94), the way of growing angles; a `turn` of -1
        // would point the arrow back.
        const Vector2 tip{c + r * std::cos(a), c + r * std::sin(a)};
        const Vector2 along{-std::sin(a) * turn, std::cos(a) * turn};
        const Vector2 out{std::cos(a), std::sin(a)};
        const std::array<Vector2, 3> points{tip + along * 22.0f, tip + out * 18.0f, tip - out * 18.0f};
        Draw::FillPolygon(*t, points, color);
    };
    head(160, blue, 1);
    head(340, green, 1);
    Draw::FillCircle(*t, {c - r * 0.45f, c}, 13, Color::FromRGBA8(250, 120, 110));
    Draw::FillCircle(*t, {c + r * 0.45f, c}, 13, Color::FromRGBA8(250, 120, 110));
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> BoomIcon() {
    const float s = ToolArt::kIconPixels;
    auto t = Texture2D::Create(ToolArt::kIconPixels, ToolArt::kIconPixels);
    const Vector2 body{s * 0.45f, s * 0.42f};
    // The fuse starts about 41 pixels from the body's centre, inside its radius of about 53, so
    // the body painted later hides that end.
    Draw::Line(*t, body + Vector2{s * 0.18f, s * 0.18f}, {s * 0.78f, s * 0.8f}, 7, kWood);
    Draw::Star(*t, {s * 0.8f, s * 0.82f}, 20, 8, 8, Color::FromRGBA8(255, 200, 60));
    Draw::Star(*t, {s * 0.8f, s * 0.82f}, 10, 5, 8, Color::FromRGBA8(255, 250, 200));
    Draw::FillCircle(*t, body, s * 0.33f, Color::FromRGBA8(50, 54, 72));
    Draw::FillRoundedRect(*t, Rect(body.x + s * 0.12f, body.y + s * 0.2f, s * 0.16f, s * 0.13f), 5,
                          Color::FromRGBA8(80, 86, 108));
    Draw::RadialHighlight(*t, body + Vector2{-s * 0.1f, s * 0.1f}, s * 0.16f, Color(1, 1, 1, 0.4f));
    t->Apply();
    return t;
}

}  // namespace

std::unique_ptr<ToolArt> ToolArt::Draw() {
    auto art = std::make_unique<ToolArt>();
    auto hammer = Texture2D::Create(112, 152);
    HammerShape(*hammer, 1.2f);
    hammer->Apply();
    art->hammer = engine::Sprite::Create(hammer, Rect(0, 0, 112, 152), {0.5f, 0.08f}, kHammerPixelsPerUnit);
    // Before `::` the lookup skips functions, so `Draw` here is engine::Draw and not this method.
    art->mask = engine::Sprite::Create(Draw::Solid(4, 4, Color(0.12f, 0.08f, 0.2f, 0.45f)), 4);
    const float iconPpu = 100;
    art->icons = {engine::Sprite::Create(HammerIcon(), iconPpu),
                  engine::Sprite::Create(SwitchIcon(), iconPpu), engine::Sprite::Create(BoomIcon(), iconPpu)};
    return art;
}

ToolArt& ToolArt::Get() {
    if (auto* art = engine::Resources::Load<ToolArt>(Path)) return *art;
    return *engine::Resources::Add(Path, Draw());
}

}  // namespace Game
