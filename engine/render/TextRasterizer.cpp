/*
 * Turns UTF-8 text into textures and keeps recent results in a least-recently-used cache. Render
 * clamps the style and looks it up; on a miss Rasterize sizes a texture with Measure and draws it
 * line by line. FontFor opens fonts on demand, and its null result switches both measuring and
 * drawing to estimated boxes, so the two agree. Fonts, path and cache live in one static State.
 */
#include "render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/Log.h"

namespace engine {

namespace {

// Counts textures, not bytes: adding the 513th drops the one unused for longest.
constexpr size_t kCacheCapacity = 512;

using Key = std::tuple<std::string, int, uint32_t, int, uint32_t, int>;

// Colours that round to the same four bytes share a cache entry. Opaque red packs to 0xFF0000FF.
uint32_t Pack(Color c) {
    const Color32 p = Color32::From(c);
    return static_cast<uint32_t>(p.r) << 24 | static_cast<uint32_t>(p.g) << 16 |
           static_cast<uint32_t>(p.b) << 8 | p.a;
}

struct State {
    std::string path = TextRasterizer::kFontPath;
    std::map<std::pair<int, int>, TTF_Font*> fonts;  // (size, outline)
    bool reportedMissing = false;
    std::list<std::pair<Key, std::shared_ptr<Texture2D>>> lru;  // most recent first
    // Points into lru; list iterators stay valid while other entries move or go.
    std::map<Key, decltype(lru)::iterator> index;
    ~State() { CloseFonts(); }
    void CloseFonts() {
        // Once the library has shut down its fonts can't be closed, so the pointers are then only
        // dropped.
        if (TTF_WasInit())
            for (auto& [k, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
    }
};

State& S() {
    static State s;
    return s;
}

// One font per size and outline, because the outline is a setting of the opened font itself.
// Failures are not stored: later calls try again, but only the first is logged until SetFontPath
// resets the flag.
TTF_Font* FontFor(int size, int outline) {
    auto& s = S();
    auto key = std::make_pair(size, outline);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!s.reportedMissing)
            Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
        s.reportedMissing = true;
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(s.path.c_str(), size);
    if (!f) {
        if (!s.reportedMissing)
            Log::Error("text: cannot open font " + s.path + " (" + TTF_GetError() +
                       "); drawing boxes instead");
        s.reportedMissing = true;
        return nullptr;
    }
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    s.fonts[key] = f;
    return f;
}

// Gives at least one line: empty text yields one empty line, and "a\n" yields "a" and an empty
// line, which still takes up height.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        lines.emplace_back(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

int CodepointCount(const std::string& s) {
    // Skips UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter counts once.
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

int LineWidth(const std::string& line, int size, int outline) {
    if (line.empty()) return 0;
    // Measured with the plain font, then widened by the outline on both sides. Without a font,
    // "abc" at size 32 and outline 2 gives 3 * 19 + 4 = 61.
    if (TTF_Font* f = FontFor(size, 0)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, line.c_str(), &w, &h);
        return w + 2 * outline;
    }
    return CodepointCount(line) * (size * 6 / 10) + 2 * outline;
}

// Blends an ARGB glyph surface onto `t` at (x, yTop) (yTop counted from the texture's top).
void Stamp(Texture2D& t, SDL_Surface* glyphs, int x, int yTop) {
    // Puts the bytes in Color32's order, so that the rows can be read as such below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    for (int r = 0; r < s->h; ++r) {
        const auto* row = reinterpret_cast<const Color32*>(static_cast<uint8_t*>(s->pixels) + r * s->pitch);
        for (int c = 0; c < s->w; ++c) {
            const Color32 p = row[c];
            if (p.a == 0) continue;
            // Rows turn over because the texture's y runs upwards: in a texture 40 high, row 0 at
            // yTop 0 lands on y 39. The glyph's alpha becomes the blend weight.
            t.BlendPixel(x + c, t.height() - 1 - (yTop + r), Color::FromRGBA8(p.r, p.g, p.b), p.a / 255.0f);
        }
    }
    SDL_FreeSurface(s);
}

std::shared_ptr<Texture2D> Rasterize(std::string_view text, const TextStyle& st) {
    const auto lines = Lines(text);
    const int lineH = TextRasterizer::LineHeight(st.size) + 2 * st.outline;
    const Vector2 size = TextRasterizer::Measure(text, st.size, st.outline);
    auto tex = Texture2D::Create(static_cast<int>(size.x), static_cast<int>(size.y));
    const int width = tex->width();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const int w = LineWidth(line, st.size, st.outline);
        // Aligned within the widest line: at width 100, a line of 60 starts at 0, 20 or 40.
        const int x = st.align == TextAlign::Left     ? 0
                      : st.align == TextAlign::Center ? (width - w) / 2
                                                      : width - w;
        const int y = static_cast<int>(i) * lineH;
        TTF_Font* inner = FontFor(st.size, 0);
        // The advance matches LineWidth's estimate, so the boxes fit the measured width. At size
        // 32 it is 19, with a box's sides at offsets 1 and 17.
        if (!inner) {
            // Boxes where the glyphs would be, so that the missing text is visible.
            const int n = CodepointCount(line), adv = st.size * 6 / 10;
            for (int k = 0; k < n; ++k)
                for (int py = 2; py < lineH - 2; ++py)
                    for (int px = 1; px < adv - 1; ++px)
                        if (py == 2 || py == lineH - 3 || px == 1 || px == adv - 2)
                            tex->SetPixel(x + k * adv + px, tex->height() - 1 - (y + py), st.color);
            continue;
        }
        // The outline goes down first so that the fill covers its inside. If the outlined font
        // can't be opened, the line is drawn without it.
        if (st.outline > 0) {
            if (TTF_Font* outer = FontFor(st.size, st.outline)) {
                const Color32 oc = Color32::From(st.outlineColor);
                if (SDL_Surface* s =
                        TTF_RenderUTF8_Blended(outer, line.c_str(), SDL_Color{oc.r, oc.g, oc.b, oc.a})) {
                    Stamp(*tex, s, x, y);
                    SDL_FreeSurface(s);
                }
            }
        }
        const Color32 c = Color32::From(st.color);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(inner, line.c_str(), SDL_Color{c.r, c.g, c.b, c.a})) {
            // The outlined glyphs reach further by the outline on each side, so the fill is
            // shifted in to sit at their middle.
            Stamp(*tex, s, x + st.outline, y + st.outline);
            SDL_FreeSurface(s);
        }
    }
    tex->Apply();
    return tex;
}

}  // namespace

int TextRasterizer::LineHeight(int size) {
    if (TTF_Font* f = FontFor(std::max(1, size), 0)) return TTF_FontLineSkip(f);
    return std::max(1, size) * 117 / 100;
}

// Clamps like Render, so both see the same size. Without a font, "abc\nd" at size 32 and outline 2
// measures 61 by 2 * (37 + 4) = 82.
Vector2 TextRasterizer::Measure(std::string_view utf8, int size, int outline) {
    size = std::max(1, size);
    outline = std::max(0, outline);
    const auto lines = Lines(utf8);
    int w = 1;
    for (auto& l : lines) w = std::max(w, LineWidth(l, size, outline));
    const int h = static_cast<int>(lines.size()) * (LineHeight(size) + 2 * outline);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::shared_ptr<Texture2D> TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    TextStyle st = style;
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    st.size = std::max(1, st.size);
    st.outline = std::max(0, st.outline);
    auto& s = S();
    Key key{std::string(utf8),         st.size, Pack(st.color), st.outline, Pack(st.outlineColor),
            static_cast<int>(st.align)};
    if (auto it = s.index.find(key); it != s.index.end()) {
        // Moves the entry to the front without copying it, and its iterator in the index stays
        // good.
        s.lru.splice(s.lru.begin(), s.lru, it->second);
        return it->second->second;
    }
    auto tex = Rasterize(utf8, st);
    s.lru.emplace_front(key, tex);
    s.index[key] = s.lru.begin();
    if (s.lru.size() > kCacheCapacity) {
        // The index goes first, as the key is read from the list entry. Callers still holding the
        // texture keep it alive.
        s.index.erase(s.lru.back().first);
        s.lru.pop_back();
    }
    return tex;
}

void TextRasterizer::SetFontPath(std::string path) {
    auto& s = S();
    // The key doesn't include the font path, so old pictures would otherwise be returned for the
    // new font.
    ClearCache();
    s.CloseFonts();
    s.path = std::move(path);
    s.reportedMissing = false;
}

size_t TextRasterizer::cacheSize() { return S().lru.size(); }

void TextRasterizer::ClearCache() {
    S().lru.clear();
    S().index.clear();
}

}  // namespace engine
