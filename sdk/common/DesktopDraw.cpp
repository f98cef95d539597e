/*
 * Paints either the banner strips or the full-screen overlay, through one draw hook whose id is
 * kept in gHook. Each painted frame reads the strips and the overlay afresh, so nothing has to be
 * told when they change. Coordinates are pixels with y growing upwards, as in the strips'
 * rectangles.
 */
#include "common/DesktopDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Overlay.h"
#include "common/Strips.h"
#include "render/Graphics.h"
#include "render/Painter.h"
#include "render/TextRasterizer.h"

namespace sdk {

namespace {
// 0 stands for no hook added, which makes repeated Install and Remove calls harmless.
int gHook = 0;

// Draws `text` centred on (x, y).
void Label(engine::Painter& painter, const std::string& text, float x, float y,
           const engine::TextStyle& style) {
    // The corner is rounded to whole pixels: a texture 101 wide centred on x = 200 would start at
    // 149.5 and is drawn from 150.
    auto texture = engine::TextRasterizer::Render(text, style);
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    painter.DrawTexture(*texture, {std::round(x - w / 2), std::round(y - h / 2), w, h});
}

// The four bars lie inside `r`, so the border never reaches past the strip or panel it outlines.
void Frame(engine::Painter& painter, engine::Rect r, float line, engine::Color color) {
    painter.FillRect({r.x, r.y, r.width, line}, color);
    painter.FillRect({r.x, r.yMax() - line, r.width, line}, color);
    painter.FillRect({r.x, r.y, line, r.height}, color);
    painter.FillRect({r.xMax() - line, r.y, line, r.height}, color);
}

void PaintStrip(engine::Painter& painter, const Strips::Strip& strip) {
    const engine::Rect r = strip.rect();
    painter.FillRect(r, strip.background);
    Frame(painter, r, 2, engine::Color(1, 1, 1, 0.35f));
    engine::TextStyle style;
    // Text takes 40% of the strip's height within 12 to 36: a height of 50 gives 20, while 250
    // would give 100 and is held at 36.
    style.size = std::clamp(static_cast<int>(r.height * 0.4f), 12, 36);
    style.color = engine::Color(1, 1, 1, 0.9f);
    style.align = engine::TextAlign::Center;
    Label(painter, strip.label, r.x + r.width / 2, r.y + r.height / 2, style);
}

void PaintOverlay(engine::Painter& painter, const Overlay& overlay) {
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    painter.FillRect({0, 0, w, h}, engine::Color(0.06f, 0.06f, 0.09f, 0.94f));
    Frame(painter, {w * 0.08f, h * 0.3f, w * 0.84f, h * 0.4f}, 3, engine::Color(1, 1, 1, 0.3f));

    engine::TextStyle title;
    title.size = 84;
    title.outline = 3;
    title.outlineColor = engine::Color(0.85f, 0.35f, 0.45f, 1);
    Label(painter, Overlay::kTitle, w / 2, h * 0.56f, title);

    engine::TextStyle detail;
    detail.size = 34;
    detail.color = engine::Color(0.9f, 0.9f, 0.95f, 1);
    Label(painter, overlay.detail(), w / 2, h * 0.47f, detail);

    engine::TextStyle hint;
    hint.size = 28;
    hint.color = engine::Color(0.7f, 0.7f, 0.78f, 1);
    // The small subtraction keeps float noise from adding a second: 2.0005 left reads 2, not 3.
    // The lower bound keeps the last moment at 1 instead of 0.
    const int seconds = std::max(1, static_cast<int>(std::ceil(overlay.remaining() - 1e-3f)));
    Label(painter, "Closes in " + std::to_string(seconds) + " s - click to skip", w / 2, h * 0.38f, hint);
}
}  // namespace

void DesktopDraw::Install() {
    if (gHook == 0) gHook = engine::Graphics::AddDrawHook(kOrder, [](engine::Painter& p) { Paint(p); });
}

void DesktopDraw::Remove() {
    if (gHook != 0) engine::Graphics::RemoveDrawHook(gHook);
    gHook = 0;
}

void DesktopDraw::Paint(engine::Painter& painter) {
    // drawn() returns copies made under the registry's lock, so a network thread may change a
    // strip while this loop paints.
    for (const auto& strip : Strips::Get().drawn()) PaintStrip(painter, strip);
    const Overlay& overlay = Overlay::Get();
    if (overlay.isOpen()) PaintOverlay(painter, overlay);
}

}  // namespace sdk
