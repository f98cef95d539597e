#include "game/scenes/GameArt.h"

#include <cmath>

#include "render/Draw.h"
#include "render/Texture.h"

namespace Game::Art {

using engine::Color;
using engine::Draw;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;

namespace {

std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<Texture2D> texture) {
    texture->Apply();
    return engine::Sprite::Create(std::move(texture), kPixelsPerUnit);
}

int Px(float units) { return std::max(2, static_cast<int>(std::lround(units * kPixelsPerUnit))); }

}  // namespace

std::shared_ptr<engine::Sprite> Background(float widthUnits) {
    // A small gradient drawn at a low density keeps start-up cheap; it is twice as tall as it is wide.
    auto t = Texture2D::Create(64, 128);
    Draw::VerticalGradient(*t, Rect(0, 0, 64, 128), Color::FromRGBA8(255, 222, 214),
                           Color::FromRGBA8(206, 232, 255));
    for (int i = 0; i < 7; ++i) {  // soft bubbles
        float x = 8.0f + static_cast<float>((i * 37) % 56), y = 10.0f + static_cast<float>((i * 53) % 110);
        Draw::FillCircle(*t, {x, y}, 3.0f + static_cast<float>(i % 3) * 2.0f, Color(1, 1, 1, 0.18f));
    }
    t->Apply();
    return engine::Sprite::Create(std::move(t), 64.0f / widthUnits);
}

std::shared_ptr<engine::Sprite> Container(float widthUnits, float heightUnits, float rimUnits) {
    const int w = Px(widthUnits), h = Px(heightUnits);
    auto t = Texture2D::Create(w, h);
    const float rim = rimUnits * kPixelsPerUnit, radius = 18.0f;
    Draw::FillRoundedRect(*t, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), radius,
                          Color(1, 1, 1, 0.22f));
    // The stroke is centred on its rectangle: inset by half the rim, it fills the outer `rim` texels.
    Draw::StrokeRoundedRect(*t,
                            Rect(rim / 2, rim / 2, static_cast<float>(w) - rim, static_cast<float>(h) - rim),
                            radius, rim, Color(1, 1, 1, 0.5f));
    // A highlight stripe down the left side sells the glass.
    Draw::FillRoundedRect(*t, Rect(rim + 5, rim + 20, 9, static_cast<float>(h) * 0.6f), 4.5f,
                          Color(1, 1, 1, 0.25f));
    return ToSprite(std::move(t));
}

std::shared_ptr<engine::Sprite> DangerLine(float widthUnits) {
    const int w = Px(widthUnits), h = 6;
    auto t = Texture2D::Create(w, h);
    const Color red = Color::FromRGBA8(235, 70, 80, 200);
    for (int x = 0; x < w; x += 18)
        Draw::FillRoundedRect(*t, Rect(static_cast<float>(x), 1.5f, 11, 3), 1.5f, red);
    return ToSprite(std::move(t));
}

}  // namespace Game::Art
