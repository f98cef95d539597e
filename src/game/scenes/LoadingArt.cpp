#include "game/scenes/LoadingArt.h"

#include <cmath>

#include "render/Draw.h"
#include "render/Texture.h"

namespace Game::LoadingArt {

using engine::Color;
using engine::Draw;
using engine::Texture2D;
using engine::Vector2;

namespace {

const Color kPink = Color::FromRGBA8(255, 158, 190);
const Color kRim = Color::FromRGBA8(196, 96, 130);
const Color kInk = Color::FromRGBA8(90, 50, 70);

std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<Texture2D> texture) {
    texture->Apply();
    return engine::Sprite::Create(std::move(texture), 100.0f);
}

}  // namespace

Sprites MascotBounce() {
    constexpr int kSize = 160;
    constexpr int kFrames = 8;
    Sprites frames;
    for (int f = 0; f < kFrames; ++f) {
        // One squash-and-stretch cycle: wider and lower, then taller and narrower.
        const float phase = std::sin(static_cast<float>(f) / kFrames * 2 * 3.14159265f);
        const Vector2 radii(52 * (1 + 0.12f * phase), 52 * (1 - 0.12f * phase));
        const Vector2 center(kSize / 2.0f, 8 + radii.y);
        auto t = Texture2D::Create(kSize, kSize);
        for (float side : {-1.0f, 1.0f}) {
            const Vector2 ear(center.x + side * radii.x * 0.62f, center.y + radii.y * 0.82f);
            Draw::FillCircle(*t, ear, 15, kRim);
            Draw::FillCircle(*t, ear, 11, kPink);
        }
        Draw::FillEllipse(*t, center, radii + Vector2(3, 3), kRim);
        Draw::FillEllipse(*t, center, radii, kPink);
        Draw::RadialHighlight(*t, center + Vector2(-radii.x * 0.3f, radii.y * 0.35f), radii.x * 0.5f,
                              Color(1, 1, 1, 0.5f));
        Draw::Face(*t, center, radii.y * 0.8f, engine::FaceStyle::Happy, kInk);
        frames.push_back(ToSprite(std::move(t)));
    }
    return frames;
}

Sprites Dots() {
    constexpr int kWidth = 120, kHeight = 40;
    Sprites frames;
    for (int f = 0; f < 6; ++f) {
        auto t = Texture2D::Create(kWidth, kHeight);
        for (int d = 0; d < 3; ++d) {
            const bool lit = d == f % 3 || (f >= 3 && d <= f - 3);
            Draw::FillCircle(*t, {20.0f + 40.0f * d, kHeight / 2.0f}, lit ? 12.0f : 9.0f,
                             lit ? Color::white() : Color(1, 1, 1, 0.45f));
        }
        frames.push_back(ToSprite(std::move(t)));
    }
    return frames;
}

std::shared_ptr<engine::Sprite> BarTrack() {
    return ToSprite(Draw::Panel(240, 28, 14, Color(1, 1, 1, 0.55f), Color::FromRGBA8(196, 96, 130), 3));
}

std::shared_ptr<engine::Sprite> BarFill() { return ToSprite(Draw::Panel(240, 28, 14, kPink, kRim, 3)); }

std::shared_ptr<engine::Sprite> Lamp() {
    auto t = Texture2D::Create(32, 32);
    Draw::FillCircle(*t, {16, 16}, 14, kRim);
    Draw::FillCircle(*t, {16, 16}, 10, Color::white());
    return ToSprite(std::move(t));
}

}  // namespace Game::LoadingArt
