/*
 * Draws the items' pictures into textures and wraps them as sprites whose pixels per unit fix the
 * size at which they show. ItemArt::Draw is the one entry: for each id it picks a colour and a
 * face from two parallel tables, sizes the texture from the item's radius, and reuses that texture
 * for the preview of the first ids. The small helpers above it then supply the guide, the target
 * marker and the warning line. Draw only returns the result; Find sees it once the caller has
 * registered it under Path.
 */
#include "game/scenes/ItemArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/controllers/GameManager.h"
#include "game/scenes/GamePlayScene.h"
#include "render/Draw.h"

namespace Game {

namespace {

using engine::Color;
using engine::Draw;
using engine::FaceStyle;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;

// Red through orange and yellow to green, teal, blue and violet.
constexpr std::array<unsigned, ItemArt::kItemCount> kPalette{0xFF6B6B, 0xFF8E53, 0xFFB347, 0xFFD93D,
                                                             0xC5E063, 0x7BD389, 0x4CC9A6, 0x3FC1D9,
                                                             0x4D96FF, 0x6C7BFF, 0x9B6CFF};
// Indexed by id in step with kPalette. A list shorter than kItemCount would still compile and fill
// the rest with zero values, so extend both tables when the count grows.
constexpr std::array<FaceStyle, ItemArt::kItemCount> kFaces{
    FaceStyle::Happy, FaceStyle::Smile,  FaceStyle::Wink,     FaceStyle::Surprised,
    FaceStyle::Happy, FaceStyle::Sleepy, FaceStyle::Smile,    FaceStyle::Wink,
    FaceStyle::Happy, FaceStyle::Smile,  FaceStyle::Surprised};

// World units below the held item, down to the floor's top (the pool sits at the world's origin).
constexpr float kGuideLength = GameManager::kSpawnHeight - Layout::kFloorY;
// Twice the half width of 4.92, so 9.84 world units.
constexpr float kContainerWidth = 2 * ItemSettings::kMaxRadius;

// Call it once the drawing is finished, since it applies the pixels. It returns the same texture,
// so that it can wrap the drawing call.
std::shared_ptr<Texture2D> Named(std::shared_ptr<Texture2D> t, std::string name) {
    t->name = std::move(name);
    t->Apply();
    return t;
}

// Works down from the top edge, so a cut dash falls at the bottom. With height 40, dash 18 and gap
// 14 the dashes cover 22 to 40 and 0 to 8. Dash plus gap must be above zero, or the loop would not
// end.
std::shared_ptr<Texture2D> DashedVertical(int width, int height, int dash, int gap, Color color) {
    auto t = Texture2D::Create(width, height);
    const float w = static_cast<float>(width);
    for (int top = height; top > 0; top -= dash + gap) {
        const float bottom = static_cast<float>(std::max(0, top - dash));
        Draw::FillRoundedRect(*t, {0, bottom, w, static_cast<float>(top) - bottom}, w * 0.5f, color);
    }
    return t;
}

// The same from the left edge, with a cut dash at the right end.
std::shared_ptr<Texture2D> DashedHorizontal(int width, int height, int dash, int gap, Color color) {
    auto t = Texture2D::Create(width, height);
    const float h = static_cast<float>(height);
    for (int left = 0; left < width; left += dash + gap) {
        const float right = static_cast<float>(std::min(width, left + dash));
        Draw::FillRoundedRect(*t, {static_cast<float>(left), 0, right - static_cast<float>(left), h},
                              h * 0.5f, color);
    }
    return t;
}

// All measures are shares of the size. At 128 the ring's radius is 53.76, and the ticks run from
// 0.72 to 1.1 times that, ending at about 59.1 of the 64 pixels available.
std::shared_ptr<Texture2D> TargetRing(int size) {
    auto t = Texture2D::Create(size, size);
    const float s = static_cast<float>(size), c = s * 0.5f, r = s * 0.5f - s * 0.08f;
    const Color shade(0.15f, 0.1f, 0.2f, 0.35f), white(1, 1, 1, 0.95f);
    // Drawn before the white ring, one pixel lower and a little wider, so that it stays visible as
    // a dark edge.
    Draw::StrokeCircle(*t, {c, c - 1}, r, s * 0.06f, shade);
    Draw::StrokeCircle(*t, {c, c}, r, s * 0.045f, white);
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * engine::Mathf::PI * 0.5f;
        const Vector2 dir{std::cos(a), std::sin(a)};
        Draw::Line(*t, Vector2{c, c} + dir * (r * 0.72f), Vector2{c, c} + dir * (r * 1.1f), s * 0.05f, white);
    }
    return t;
}

}  // namespace

Color ItemArt::ItemColor(int id) {
    // Clamping keeps any id inside the table: -1 gives the first colour and 11 the last. The red,
    // green and blue bytes are then cut out, so 0xFF8E53 becomes 255, 142, 83.
    const unsigned rgb = kPalette[static_cast<size_t>(std::clamp(id, 0, kItemCount - 1))];
    return Color::FromRGBA8((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A stop drops the half-finished art with its unique_ptr. With the default token no stop can be
// requested, so the result is then never null.
std::unique_ptr<ItemArt> ItemArt::Draw(const ItemSettings& settings, const std::stop_token& stop) {
    auto art = std::make_unique<ItemArt>();
    for (int id = 0; id < kItemCount; ++id) {
        if (stop.stop_requested()) return nullptr;
        const float diameter = 2 * settings.items[static_cast<size_t>(id)].radius;
        // A radius of 0.42 gives 0.84 * 72 = 60.48, so 60 pixels. The clamp changes only the
        // sharpness, not the size shown, because the pixels per unit below are worked out from the
        // clamped size: 60 * 0.7 / 0.84 = 50, which makes 1.2 local units, or 0.84 at scale 0.7.
        const int size = std::clamp(static_cast<int>(std::lround(diameter * kItemPixelsPerUnit)), 32, 512);
        auto texture = Named(engine::Draw::Ball(size, ItemColor(id), true, kFaces[static_cast<size_t>(id)]),
                             "item " + std::to_string(id));
        // Shown at kItemScale, the sprite must be 1 / kItemScale times the diameter in local units.
        art->items[static_cast<size_t>(id)] =
            Sprite::Create(texture, static_cast<float>(size) * kItemScale / diameter);
        if (id < kPreviewCount) {
            // Previews grow with id too, from 64 to 112 canvas units.
            const float shown = 64.0f + 12.0f * static_cast<float>(id);
            // Shares the item's texture. The sprite comes out shown / 100 units wide whatever the
            // texture's size: 0.64 for id 0, 1.12 for id 4.
            art->previews[static_cast<size_t>(id)] =
                Sprite::Create(texture, 100.0f * static_cast<float>(size) / shown);
        }
    }

    if (stop.stop_requested()) return nullptr;  // the small pictures that follow take about one item's time
    // A child of the item, so its local length is the world length over the items' scale.
    const int guideWidth = 6, guideHeight = static_cast<int>(kGuideLength * kItemPixelsPerUnit / kItemScale);
    auto guide =
        Named(DashedVertical(guideWidth, guideHeight, 18, 14, Color(0.45f, 0.5f, 0.7f, 0.55f)), "aim guide");
    // The pivot is at the top centre. Dividing the height by kItemPixelsPerUnit gives the local
    // length, which the parent's scale turns back into kGuideLength, less the part of a pixel lost
    // in the cast.
    art->guide =
        Sprite::Create(guide, {0, 0, static_cast<float>(guideWidth), static_cast<float>(guideHeight)},
                       {0.5f, 1.0f}, kItemPixelsPerUnit);

    auto target = Named(TargetRing(128), "target marker");
    art->target = Sprite::Create(target, 128);

    auto hint = Texture2D::Create(128, 128);
    // A radius of 63 about the centre keeps the glow one pixel inside the picture's edge.
    Draw::RadialHighlight(*hint, {64, 64}, 63, Color(1, 0.95f, 0.6f, 0.8f));
    art->hint = Sprite::Create(Named(std::move(hint), "tool hint"), 128);

    // 9.84 * 64 is 629.76, cut to 629 pixels. At 64 pixels per unit the line is thus a fraction of
    // a pixel narrower than the container.
    const int lineWidth = static_cast<int>(kContainerWidth * 64), lineHeight = 8;
    auto line =
        Named(DashedHorizontal(lineWidth, lineHeight, 26, 14, Color::FromRGBA8(235, 64, 72)), "warning line");
    art->warningLine = Sprite::Create(line, 64);
    return art;
}

ItemArt* ItemArt::Find() { return engine::Resources::Load<ItemArt>(Path); }

}  // namespace Game
