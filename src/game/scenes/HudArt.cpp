/*
 * Paints the display's pictures into textures pixel by pixel and wraps them as sprites. The work
 * is split in two: DrawPictures makes everything but the words and may run on a worker thread,
 * then Register stamps the words on the main thread and hands the set to Resources. Get does both
 * at once when nothing is registered yet. Coordinates are texture pixels with y growing upwards,
 * so the cup's foot has the small y values.
 */
#include "game/scenes/HudArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/ItemArt.h"
#include "game/scenes/UiBuilder.h"
#include "render/Draw.h"
#include "render/TextRasterizer.h"
#include "render/Texture.h"

namespace Game {

using engine::Color;
using engine::Draw;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;

namespace {

const Color kInk = Color::FromRGBA8(120, 70, 90);
const Color kButtonFill = Color::FromRGBA8(255, 250, 246);
const Color kButtonRim = Color::FromRGBA8(236, 160, 178);

// A round button face; the icon is drawn over it.
std::shared_ptr<Texture2D> RoundButton(int size) {
    auto t = Texture2D::Create(size, size);
    const float c = static_cast<float>(size) / 2;
    // At size 88 the face spans y 5 to 85 and the shadow ends at 83, so it shows below and at the
    // sides but not above. It is drawn first so that the face covers its middle.
    Draw::FillCircle(*t, {c, c - 3}, c - 2, Color(0, 0, 0, 0.12f));  // a soft drop shadow
    Draw::FillCircle(*t, {c, c + 1}, c - 4, kButtonFill);
    Draw::StrokeCircle(*t, {c, c + 1}, c - 6, 5, kButtonRim);
    return t;
}

// Blends a text texture over `t`, centred at `center`.
void Stamp(Texture2D& t, const Texture2D& text, Vector2 center) {
    // The text's lower left corner, rounded to whole pixels: a text 100 wide centred at 304 starts
    // at x 254.
    const int ox = static_cast<int>(std::lround(center.x - static_cast<float>(text.width()) / 2));
    const int oy = static_cast<int>(std::lround(center.y - static_cast<float>(text.height()) / 2));
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            const Color c = text.GetPixel(x, y);
            // The text's alpha serves as the blend weight alone; the colour goes in opaque so that
            // soft edges are not faded twice.
            if (c.a > 0) t.BlendPixel(ox + x, oy + y, c.WithAlpha(1), c.a);
        }
}

std::shared_ptr<engine::Sprite> MenuButton() {
    auto t = RoundButton(88);
    for (int i = -1; i <= 1; ++i) {
        // Bars at y 31, 45 and 59, around the face's centre, which lies one pixel above the
        // texture's.
        const float y = 45.0f + 14.0f * static_cast<float>(i);
        Draw::Line(*t, {28, y}, {60, y}, 7, kInk);
    }
    return Ui::Sprite(t, "menu button");
}

std::shared_ptr<engine::Sprite> Gear() {
    auto t = RoundButton(96);
    const Vector2 c{48, 49};
    const Color gear = Color::FromRGBA8(120, 150, 190);
    // Eight teeth, 45 degrees apart, drawn as spokes from the centre; the disc covers their inner
    // ends, and the small disc in the button's fill colour looks like a hole.
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4;
        Draw::Line(*t, c, {c.x + 26 * std::cos(a), c.y + 26 * std::sin(a)}, 11, gear);
    }
    Draw::FillCircle(*t, c, 20, gear);
    Draw::FillCircle(*t, c, 8, kButtonFill);
    return Ui::Sprite(t, "settings");
}

std::shared_ptr<engine::Sprite> Cup() {
    auto t = RoundButton(96);
    const Color gold = Color::FromRGBA8(245, 190, 60);
    const Vector2 bowl[] = {{28, 70}, {68, 70}, {62, 46}, {48, 38}, {34, 46}};
    Draw::FillPolygon(*t, bowl, gold);
    Draw::Arc(*t, {28, 60}, 9, 90, 270, 5, gold);
    Draw::Arc(*t, {68, 60}, 9, -90, 90, 5, gold);
    Draw::FillRoundedRect(*t, Rect(44, 26, 8, 14), 2, gold);
    Draw::FillRoundedRect(*t, Rect(34, 20, 28, 8), 3, gold);
    Draw::Star(*t, {48, 56}, 8, 3.5f, 5, Color::white());
    return Ui::Sprite(t, "records");
}

std::shared_ptr<engine::Sprite> MergeChain() {
    auto t = RoundButton(96);
    // Taken from ItemArt so that the picture keeps matching the items if their colours change.
    const Color small = ItemArt::ItemColor(2), large = ItemArt::ItemColor(3);
    Draw::FillCircle(*t, {27, 64}, 11, small);
    Draw::FillCircle(*t, {47, 64}, 11, small);
    Draw::Line(*t, {37, 50}, {37, 44}, 4, kInk);  // the arrow down into the larger item
    const Vector2 head[] = {{31, 46}, {43, 46}, {37, 38}};
    Draw::FillPolygon(*t, head, kInk);
    Draw::FillCircle(*t, {58, 34}, 17, large);
    Draw::Face(*t, {58, 34}, 17, engine::FaceStyle::Happy, kInk);
    return Ui::Sprite(t, "merge tutorial");
}

std::shared_ptr<engine::Sprite> MenuPanel() {
    return Ui::Sprite(engine::Draw::Panel(300, 380, 30, kButtonFill, kButtonRim, 5), "menu panel");
}

std::shared_ptr<engine::Sprite> ToolButton() { return Ui::Sprite(RoundButton(160), "tool button"); }

std::shared_ptr<engine::Sprite> Backdrop() {
    return Ui::Sprite(engine::Draw::Solid(1, 1, Color::white()), "backdrop");
}

std::shared_ptr<engine::Sprite> Ring() {
    auto t = Texture2D::Create(180, 180);
    Draw::StrokeCircle(*t, {90, 90}, 84, 9, Color::FromRGBA8(255, 200, 60));
    return Ui::Sprite(t, "selected");
}

std::shared_ptr<engine::Sprite> Badge() {
    auto t = Texture2D::Create(64, 64);
    Draw::FillCircle(*t, {32, 32}, 31, Color::FromRGBA8(235, 90, 110));
    Draw::StrokeCircle(*t, {32, 32}, 28, 4, Color::white());
    return Ui::Sprite(t, "badge");
}

// Entry k belongs to id kFirstCelebrated + k, from GOOD! for 6 to PERFECT! for 10. Raising the
// count needs a word here too, as entries left out would be null pointers.
constexpr const char* kWords[HudArt::kCelebrationCount] = {"GOOD!", "GREAT!", "SUPER!", "AMAZING!",
                                                           "PERFECT!"};

// A darker shade of the same hue at 70 percent of each channel, opaque whatever the input's alpha:
// (1, 0.5, 0) becomes (0.7, 0.35, 0).
Color Deep(Color color) { return Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1); }

// A ribbon with id - 5 stars, in the colour of the new item: larger items, louder pictures. Its word is
// stamped later, between the ribbon's middle and the stars, which it does not reach.
std::shared_ptr<engine::Sprite> Celebration(int id) {
    const int w = 608, h = 240;
    auto t = Texture2D::Create(w, h);
    const Color color = ItemArt::ItemColor(id);
    const Color deep = Deep(color);
    const Vector2 tailL[] = {{4, 60}, {70, 60}, {70, 130}, {4, 130}, {28, 95}};
    const Vector2 tailR[] = {{604, 60}, {538, 60}, {538, 130}, {604, 130}, {580, 95}};
    Draw::FillPolygon(*t, tailL, deep);
    Draw::FillPolygon(*t, tailR, deep);
    Draw::FillRoundedRect(*t, Rect(40, 48, 528, 112), 28, color);
    Draw::StrokeRoundedRect(*t, Rect(44, 52, 520, 104), 24, 5, Color(1, 1, 1, 0.85f));
    Draw::RadialHighlight(*t, {200, 130}, 120, Color(1, 1, 1, 0.25f));
    const int stars = id - 5;
    for (int k = 0; k < stars; ++k) {
        // Centres the row on x 304, half the width, with 58 pixels between stars: one star for id
        // 6 sits at 304, five for id 10 run from 188 to 420.
        const float x = 304 + (static_cast<float>(k) - static_cast<float>(stars - 1) / 2) * 58;
        // A larger, darker star two pixels lower, left showing as a rim around the gold one.
        Draw::Star(*t, {x, 198}, 26, 11, 5, deep);
        Draw::Star(*t, {x, 200}, 22, 9.5f, 5, Color::FromRGBA8(255, 214, 70));
    }
    t->name = std::string("celebration ") + std::to_string(id);
    t->Apply();
    // Pixels per world unit: 608 / 7.6 = 80, which makes the picture 3 units high.
    return engine::Sprite::Create(std::move(t), static_cast<float>(w) / HudArt::kCelebrationWidth);
}

}  // namespace

// The first call in a run draws everything on the calling thread unless Register has been called
// before. No stop token is passed, so DrawPictures cannot return null here.
HudArt* HudArt::Get() {
    if (auto* art = engine::Resources::Load<HudArt>(Path)) return art;
    return Register(DrawPictures());
}

// `pictures` must not be null: a caller that requested a stop has to check the result of
// DrawPictures first.
HudArt* HudArt::Register(std::unique_ptr<HudArt> pictures) {
    // Done before Add, so that a lookup does not find ribbons without words. The words are blended
    // into the textures, so a set should be stamped once.
    pictures->StampWords();
    return engine::Resources::Add(Path, std::move(pictures));
}

std::unique_ptr<HudArt> HudArt::DrawPictures(const std::stop_token& stop) {
    using Picture = std::shared_ptr<engine::Sprite> HudArt::*;
    // Pairs each field with the function that draws it; a new picture needs its field and a row
    // here, or its pointer stays null.
    const std::pair<Picture, std::shared_ptr<engine::Sprite> (*)()> pictures[] = {
        {&HudArt::menuButton, MenuButton}, {&HudArt::menuPanel, MenuPanel}, {&HudArt::settings, Gear},
        {&HudArt::records, Cup},           {&HudArt::mergeTut, MergeChain}, {&HudArt::toolButton, ToolButton},
        {&HudArt::selectedRing, Ring},     {&HudArt::badge, Badge},         {&HudArt::backdrop, Backdrop}};
    auto art = std::make_unique<HudArt>();
    for (const auto& [picture, draw] : pictures) {
        // A picture already begun is finished before the stop is noticed; the pictures made so far
        // are freed with `art`.
        if (stop.stop_requested()) return nullptr;
        (*art).*picture = draw();
    }
    for (int k = 0; k < kCelebrationCount; ++k) {
        if (stop.stop_requested()) return nullptr;
        art->textEmo[static_cast<size_t>(k)] = Celebration(kFirstCelebrated + k);
    }
    return art;
}

void HudArt::StampWords() {
    for (int k = 0; k < kCelebrationCount; ++k) {
        const auto& sprite = textEmo[static_cast<size_t>(k)];
        // An empty slot, or a sprite whose texture is not a Texture2D, is passed over and gets no
        // word.
        auto* texture = sprite ? dynamic_cast<Texture2D*>(&sprite->texture()) : nullptr;
        if (!texture) continue;
        const engine::TextStyle style{76, Color::white(), 5, Deep(ItemArt::ItemColor(kFirstCelebrated + k)),
                                      engine::TextAlign::Center};
        // The middle of the ribbon: half the width across, and 48 + 112 / 2 = 104 up.
        Stamp(*texture, *engine::TextRasterizer::Render(kWords[k], style), {304, 104});
        // Celebration applied the texture before it had its word, so the changed pixels need
        // applying again.
        texture->Apply();
    }
}

}  // namespace Game
