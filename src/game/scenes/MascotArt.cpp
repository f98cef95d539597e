/*
 * Paints the mascot's pictures with a few helpers that take positions and sizes, so one body shape
 * serves the resting mascot, its drop animation and both dancers. The static Draw fills a new
 * MascotArt group by group: bodies, paws, faces, then the two dances. It gives the whole set or
 * nothing, since a stop request drops what has been made so far. The resting body and paws are the
 * last frames of their drop animations, so the order of the shape tables matters.
 */
#include "game/scenes/MascotArt.h"

#include <cmath>
#include <string>

#include "render/Draw.h"

namespace Game {

namespace {

using engine::Color;
using engine::Draw;
using engine::FaceStyle;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;

constexpr float kPi = engine::Mathf::PI;
const Color kInk = Color::FromRGBA8(70, 45, 55);
const Color kPink = Color::FromRGBA8(255, 176, 196);
const Color kMint = Color::FromRGBA8(150, 225, 205);

// Scales the colour channels only; alpha is kept.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

std::shared_ptr<Texture2D> Done(std::shared_ptr<Texture2D> t, std::string name) {
    t->name = std::move(name);
    t->Apply();
    return t;
}

// A round body standing on its feet at `base`, `radii` wide and tall, with ears on top and a highlight.
void Body(Texture2D& t, Vector2 base, Vector2 radii, Color fill) {
    const Color rim = Darker(fill, 0.75f);
    // The centre is worked out from the feet, so a caller can change the height without the figure
    // leaving the ground.
    const Vector2 c{base.x, base.y + radii.y};
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 ear{c.x + side * radii.x * 0.55f, c.y + radii.y * 0.82f};
        Draw::FillCircle(t, ear, radii.x * 0.26f, rim);
        Draw::FillCircle(t, ear, radii.x * 0.19f, fill);
        Draw::FillCircle(t, ear, radii.x * 0.1f, Color(1, 0.8f, 0.85f));
        // Ears and feet are painted before the body, which then covers their inner parts.
        Draw::FillEllipse(t, {c.x + side * radii.x * 0.45f, base.y + radii.y * 0.08f}, radii * 0.22f, rim);
    }
    Draw::FillEllipse(t, c, radii, rim);
    // The inset is 7% of the width on both axes, which keeps the rim equally thick at the sides
    // and at the top when the body is squashed.
    Draw::FillEllipse(t, c, radii - Vector2(radii.x, radii.x) * 0.07f, fill);
    Draw::RadialHighlight(t, c + Vector2(-radii.x * 0.35f, radii.y * 0.4f), radii.x * 0.5f,
                          Color(1, 1, 1, 0.5f));
}

// Two paws side by side around `center`, `spread` apart, each tilted outwards by `tilt` degrees.
void Paws(Texture2D& t, Vector2 center, float spread, float tilt, float size, Color fill) {
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 p{center.x + side * spread * 0.5f, center.y};
        // Without tilt a paw points straight down (-90 degrees); a tilt of 60 turns the right one
        // to -30 and the left one to -150.
        const float a = (-90 + side * tilt) * engine::Mathf::Deg2Rad;
        const Vector2 tip = p + Vector2(std::cos(a), std::sin(a)) * size * 0.5f;
        Draw::Line(t, p, tip, size * 0.9f, Darker(fill, 0.75f));
        Draw::Line(t, p, tip, size * 0.7f, fill);
    }
}

void DeadEyes(Texture2D& t, Vector2 c, float r) {
    // For the face's r of 60 the strokes are 4.2 pixels thick; the floor of 1.5 only matters when
    // r is below about 21.
    const float e = r * 0.13f, line = std::max(1.5f, r * 0.07f);
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 eye{c.x + side * r * 0.36f, c.y + r * 0.12f};
        Draw::Line(t, eye - Vector2(e, e), eye + Vector2(e, e), line, kInk);
        Draw::Line(t, eye + Vector2(-e, e), eye + Vector2(e, -e), line, kInk);
    }
    Draw::Line(t, {c.x - r * 0.15f, c.y - r * 0.2f}, {c.x + r * 0.15f, c.y - r * 0.2f}, line, kInk);
}

// A dancing figure: bouncing, arms waving with the phase (0..1 over a pass), sparkles when `sparkle`.
std::shared_ptr<Texture2D> Figure(float phase, Color fill, FaceStyle face, bool sparkle) {
    constexpr int kSize = 256;
    auto t = Texture2D::Create(kSize, kSize);
    // The hop takes the absolute value of the sine, so the figure jumps twice in a pass while the
    // arms wave once.
    const float s = kSize, wave = std::sin(phase * 2 * kPi), hop = std::fabs(std::sin(phase * 2 * kPi));
    const Vector2 base{s * 0.5f, s * (0.06f + 0.06f * hop)};
    const Vector2 radii{s * (0.3f - 0.015f * hop), s * (0.27f + 0.02f * hop)};
    const Vector2 c{base.x, base.y + radii.y};
    for (float side : {-1.0f, 1.0f}) {
        // The arms mirror each other: at wave 1 they stand at 105 and 75 degrees, nearly upright;
        // at wave -1 they are at 185 and -5, just below level.
        const float a = (side < 0 ? 180 - 35 - 40 * wave : 35 + 40 * wave) * engine::Mathf::Deg2Rad;
        const Vector2 from{c.x + side * radii.x * 0.8f, c.y};
        const Vector2 to = from + Vector2(std::cos(a), std::sin(a)) * s * 0.17f;
        Draw::Line(*t, from, to, s * 0.09f, Darker(fill, 0.75f));
        Draw::Line(*t, from, to, s * 0.065f, fill);
    }
    Body(*t, base, radii, fill);
    Draw::Face(*t, {c.x, c.y - radii.y * 0.08f}, radii.x * 0.75f, face, kInk);
    if (sparkle) {
        for (int k = 0; k < 3; ++k) {
            // The three stars sit a third of a turn apart and circle the figure once per pass, so
            // they are back in place when the loop starts over.
            const float a = (phase + k / 3.0f) * 2 * kPi;
            Draw::Star(*t, {c.x + std::cos(a) * s * 0.4f, c.y + std::sin(a) * s * 0.36f}, s * 0.045f,
                       s * 0.018f, 4, Color::FromRGBA8(255, 226, 110));
        }
    }
    return t;
}

}  // namespace

std::unique_ptr<MascotArt> MascotArt::Draw(const std::stop_token& stop) {
    auto art = std::make_unique<MascotArt>();
    constexpr int kBody = 176;
    constexpr float kBodyPpu = 88;  // two world units across
    // Squash on letting go, stretch, settle; the last is the rest pose.
    const Vector2 shapes[] = {{1.08f, 0.88f}, {0.94f, 1.08f}, {1.02f, 0.97f}, {1, 1}};
    for (size_t i = 0; i < std::size(shapes); ++i) {
        if (stop.stop_requested()) return nullptr;
        auto t = Texture2D::Create(kBody, kBody);
        Body(*t, {kBody * 0.5f, kBody * 0.05f},
             Vector2(kBody * 0.36f * shapes[i].x, kBody * 0.33f * shapes[i].y), kPink);
        // The feet are at 5% of the picture and the resting half height is 33%, which puts the
        // centre at 38%, close to the pivot's 40%. The pivot is the same in each frame, so the
        // feet do not shift during the squash.
        art->dropBody.push_back(Sprite::Create(Done(std::move(t), "mascot " + std::to_string(i)),
                                               {0, 0, kBody, kBody}, {0.5f, 0.4f}, kBodyPpu));
    }
    // The same sprite as the animation's last frame, so playing it through ends on exactly the
    // resting picture.
    art->body = art->dropBody.back();

    constexpr int kHandW = 192, kHandH = 96;
    // Open wide, on the way back, holding.
    const float spreads[] = {150, 120, 96}, tilts[] = {60, 30, 8};
    for (size_t i = 0; i < std::size(spreads); ++i) {
        if (stop.stop_requested()) return nullptr;
        auto t = Texture2D::Create(kHandW, kHandH);
        Paws(*t, {kHandW * 0.5f, kHandH * 0.7f}, spreads[i], tilts[i], 34, kPink);
        art->dropHand.push_back(Sprite::Create(Done(std::move(t), "paws " + std::to_string(i)), 100));
    }
    art->hand = art->dropHand.back();

    // Wait, Landing, Falling, Warning, Die, Next, Idle.
    const FaceStyle styles[kFaceCount] = {FaceStyle::Sleepy,  FaceStyle::Happy, FaceStyle::Surprised,
                                          FaceStyle::Worried, FaceStyle::Happy, FaceStyle::Wink,
                                          FaceStyle::Smile};
    for (int i = 0; i < kFaceCount; ++i) {
        if (stop.stop_requested()) return nullptr;
        auto t = Texture2D::Create(128, 128);
        // Index 4, the Die face, has crossed eyes and a flat mouth of its own instead of an engine
        // face style.
        if (i == 4)
            DeadEyes(*t, {64, 64}, 60);
        else
            Draw::Face(*t, {64, 64}, 60, styles[i], kInk);
        art->faces.push_back(Sprite::Create(Done(std::move(t), "face " + std::to_string(i)), 110));
        // One position is added per face, so both lists share an index. The falling face (2) sits
        // slightly higher than the others.
        art->facePositions.emplace_back(0.0f, i == 2 ? 0.03f : -0.05f, 0.0f);
    }

    // The phase stops one step short of 1, which would repeat frame 0 and make the loop hesitate;
    // the last of eight frames has phase 0.875.
    for (int k = 0; k < kFigure1Frames; ++k) {
        if (stop.stop_requested()) return nullptr;
        art->figure1.push_back(Sprite::Create(
            Done(Figure(static_cast<float>(k) / kFigure1Frames, kPink, FaceStyle::Happy, false), "dance 1"),
            100));
    }
    for (int k = 0; k < kFigure2Frames; ++k) {
        if (stop.stop_requested()) return nullptr;
        art->figure2.push_back(Sprite::Create(
            Done(Figure(static_cast<float>(k) / kFigure2Frames, kMint, FaceStyle::Smile, true), "dance 2"),
            100));
    }
    return art;
}

// Looks the art up under Path, so whoever registers Draw's result has to use that same path.
MascotArt* MascotArt::Find() { return engine::Resources::Load<MascotArt>(Path); }

}  // namespace Game
