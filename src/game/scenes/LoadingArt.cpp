/*
 * Draws the loading scene's sprites in two stages tied together by one AssetJob. The job's steps
 * fill the slots of a local Textures with pixels, and its upload then turns those slots into the
 * sprites of a local Pictures. No two steps write the same slot, so they need no lock between
 * them. Both locals are captured by reference, so DrawPictures must complete the job before it
 * returns.
 */
#include "game/scenes/LoadingArt.h"

#include <algorithm>
#include <cmath>

#include "game/loading/AssetJob.h"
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

constexpr int kMascotFrames = 8;
constexpr int kDotFrames = 6;

// Null (nothing drawn) when the texture's step failed.
std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    // Apply and Sprite::Create are kept out of the drawing functions: those run in the job's
    // steps, this in its upload.
    texture->Apply();
    return engine::Sprite::Create(std::move(texture), 100.0f);
}

Sprites ToSprites(std::vector<std::shared_ptr<Texture2D>>& textures) {
    Sprites sprites;
    // Moves out of each slot, and a null slot still adds a null sprite, so indices keep matching
    // frame numbers.
    for (auto& t : textures) sprites.push_back(ToSprite(std::move(t)));
    return sprites;
}

// One frame of a squash-and-stretch cycle: wider and lower, then taller and narrower.
std::shared_ptr<Texture2D> MascotFrame(int f) {
    constexpr int kSize = 160;
    const float phase = std::sin(static_cast<float>(f) / kMascotFrames * 2 * 3.14159265f);
    // Frame 2 has phase 1 and radii of 58.24 by 45.76; frame 6 has phase -1 and the two swapped;
    // frames 0 and 4 are round.
    const Vector2 radii(52 * (1 + 0.12f * phase), 52 * (1 - 0.12f * phase));
    // The centre follows the height, so the body's lowest point stays at y = 8 and the mascot
    // squashes against the ground rather than about its middle.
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
    return t;
}

// The cycle passes each pose twice, on its way out and back (sin x = sin(pi - x)), so each pose is drawn
// once: for the frame of the first of its two.
int FirstOfPose(int f) { return std::min(f, (kMascotFrames + kMascotFrames / 2 - f) % kMascotFrames); }

std::shared_ptr<Texture2D> DotsFrame(int f) {
    constexpr int kWidth = 120, kHeight = 40;
    auto t = Texture2D::Create(kWidth, kHeight);
    for (int d = 0; d < 3; ++d) {
        // Frames 0 to 2 light one dot each, walking left to right; frames 3, 4 and 5 light the
        // first one, two and three dots.
        const bool lit = d == f % 3 || (f >= 3 && d <= f - 3);
        Draw::FillCircle(*t, {20.0f + 40.0f * d, kHeight / 2.0f}, lit ? 12.0f : 9.0f,
                         lit ? Color::white() : Color(1, 1, 1, 0.45f));
    }
    return t;
}

std::shared_ptr<Texture2D> LampTexture() {
    auto t = Texture2D::Create(32, 32);
    Draw::FillCircle(*t, {16, 16}, 14, kRim);
    Draw::FillCircle(*t, {16, 16}, 10, Color::white());
    return t;
}

// The pixels the workers draw, each step into a slot of its own.
struct Textures {
    std::vector<std::shared_ptr<Texture2D>> mascot = std::vector<std::shared_ptr<Texture2D>>(kMascotFrames);
    std::vector<std::shared_ptr<Texture2D>> dots = std::vector<std::shared_ptr<Texture2D>>(kDotFrames);
    std::shared_ptr<Texture2D> barTrack, barFill, lamp;
};

}  // namespace

Pictures DrawPictures() {
    Textures textures;
    Pictures pictures;
    // Only the mascot's frames are big enough to be worth a step each.
    auto plan = [&] {
        AssetJob::Plan p;
        // With eight frames, 0, 1, 2, 5 and 6 get a step; 3, 4 and 7 reuse 1, 0 and 5.
        for (int f = 0; f < kMascotFrames; ++f)
            if (FirstOfPose(f) == f)
                p.steps.push_back([&textures, f](const std::stop_token&) {
                    textures.mascot[static_cast<size_t>(f)] = MascotFrame(f);
                });
        p.steps.push_back([&textures](const std::stop_token&) {
            for (int f = 0; f < kDotFrames; ++f) textures.dots[static_cast<size_t>(f)] = DotsFrame(f);
            textures.barTrack = Draw::Panel(240, 28, 14, Color(1, 1, 1, 0.55f), kRim, 3);
            textures.barFill = Draw::Panel(240, 28, 14, kPink, kRim, 3);
            textures.lamp = LampTexture();
        });
        p.upload = [&] {
            // The first frame of a pose never comes after f, so its slot is already final when it
            // is read. Frames of one pose then share a texture but get a sprite each.
            for (int f = 0; f < kMascotFrames; ++f)
                textures.mascot[static_cast<size_t>(f)] =
                    textures.mascot[static_cast<size_t>(FirstOfPose(f))];
            pictures.mascotBounce = ToSprites(textures.mascot);
            pictures.dots = ToSprites(textures.dots);
            pictures.barTrack = ToSprite(std::move(textures.barTrack));
            pictures.barFill = ToSprite(std::move(textures.barFill));
            pictures.lamp = ToSprite(std::move(textures.lamp));
        };
        return p;
    };
    AssetJob(plan, AssetJob::Polling::NeverWait).Complete();
    return pictures;
}

}  // namespace Game::LoadingArt
