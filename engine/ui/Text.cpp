/*
 * Turns a label's text into one textured rectangle. PopulateMesh works out pixel sizes from the
 * canvas scale, wraps the text, rasterises it when the inputs differ from those of the kept
 * texture, then places the picture in the rectangle in canvas units. WrappedText uses the same
 * rounding and the same Wrap, so its line breaks match those drawn.
 */
#include "ui/Text.h"

#include <cmath>

#include "render/TextRasterizer.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace engine {

namespace {

// The anchors run row by row in threes, so MiddleRight, value 5, gives column 2 and row 1.
// Reordering the enum breaks both helpers.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

void Text::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? width : 0;
}

float Text::PixelScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

std::string Text::WrappedText() const {
    RectTransform* rt = rectTransform();
    const float s = PixelScale();
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * s)));
    const int outline = static_cast<int>(std::lround(outlineWidth_ * s));
    // Without a rectangle the width is 0, which Wrap takes as no wrapping.
    return Wrap(px, outline, rt ? rt->rect().width * s : 0);
}

std::string Text::Wrap(int pixelSize, int outlinePixels, float widthPixels) const {
    if (widthPixels <= 0) return text_;
    std::string out;
    size_t start = 0;
    while (start <= text_.size()) {
        size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        const std::string_view paragraph(text_.data() + start, end - start);
        // Greedy: each word joins the line while the line still fits; a word wider than the rectangle
        // keeps a line of its own.
        std::string line;
        size_t pos = 0;
        while (pos <= paragraph.size()) {
            size_t space = paragraph.find(' ', pos);
            if (space == std::string_view::npos) space = paragraph.size();
            const std::string_view word = paragraph.substr(pos, space - pos);
            // Splitting at each single space makes doubled spaces yield empty words, which rejoin
            // as they were while the line fits.
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (line.empty() ||
                TextRasterizer::Measure(candidate, pixelSize, outlinePixels).x <= widthPixels) {
                line = std::move(candidate);
            } else {
                out += line;
                out += '\n';
                line = std::string(word);
            }
            pos = space + 1;
        }
        out += line;
        if (end < text_.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

void Text::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const float s = PixelScale();
    // Keeps the divisions by s below valid.
    if (s <= 0) return;
    const Rect r = rt->rect();
    const Color drawn = drawColor();
    Made want;
    want.text = text_;
    want.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * s)));
    want.outline = static_cast<int>(std::lround(outlineWidth_ * s));
    want.widthPixels = r.width * s;
    want.alignment = alignment_;
    // Without an outline the glyphs are white and the vertex colour tints them, so colour changes
    // cost nothing; an outline needs the fill colour in the picture.
    want.color = want.outline > 0 ? Color{color().r, color().g, color().b, 1} : Color::white();
    // Fixed to black without an outline, so changing the unused outline colour does not rebuild
    // the texture.
    want.outlineColor = want.outline > 0 ? outlineColor_ : Color::black();
    if (!texture_ || !(want == made_)) {
        TextStyle style;
        style.size = want.pixelSize;
        style.color = want.color;
        style.outline = want.outline;
        style.outlineColor = want.outlineColor;
        style.align = Column(alignment_) == 0   ? TextAlign::Left
                      : Column(alignment_) == 1 ? TextAlign::Center
                                                : TextAlign::Right;
        texture_ = TextRasterizer::Render(Wrap(want.pixelSize, want.outline, want.widthPixels), style);
        made_ = std::move(want);
    }
    // Back to canvas units: a texture 300 pixels wide at scale 2 spans 150, and centred in a
    // rectangle 200 wide starting at 0 it gets x = 25.
    const float w = static_cast<float>(texture_->width()) / s, h = static_cast<float>(texture_->height()) / s;
    const int col = Column(alignment_), row = Row(alignment_);
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    // With an outline the fill colour is already in the pixels, so only the tint's rgb multiplies
    // it; alpha comes from drawn because the picture was made with an opaque fill.
    const Color vertex = made_.outline > 0 ? Color{tint().r, tint().g, tint().b, drawn.a} : drawn;
    // A raw pointer: texture_ keeps the picture alive until a later rebuild replaces it.
    mesh.texture = texture_.get();
    mesh.AddRect({x, y, w, h}, {0, 0, 1, 1}, vertex);
}

}  // namespace engine
