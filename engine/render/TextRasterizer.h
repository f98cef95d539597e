#pragma once
// Text to textures through SDL2_ttf, in DejaVu Sans Bold, with an optional outline. Results are cached
// by (text, size, colours, outline, alignment), so a label redrawn every frame costs a lookup; the cache
// keeps the most recently used entries. Main thread only.
//
// A missing font logs one line and yields placeholder boxes the size the text would have.
#include <memory>
#include <string>
#include <string_view>

#include "core/Math.h"
#include "render/Texture.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int size = 32;  // pixels
    Color color = Color::white();
    int outline = 0;  // pixels around each glyph; 0: none
    Color outlineColor = Color::black();
    TextAlign align = TextAlign::Left;  // of the lines of a text with '\n'
    bool operator==(const TextStyle&) const = default;
};

class TextRasterizer {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The text's lines drawn into a tight texture (shared; do not write into it). Never null: empty text
    // gives a 1-pixel-wide transparent texture of one line's height.
    static std::shared_ptr<Texture2D> Render(std::string_view utf8, const TextStyle& style);
    // The size Render's texture would have, in pixels.
    static Vector2 Measure(std::string_view utf8, int size, int outline = 0);
    static int LineHeight(int size);

    // Uses another font file (tests of the missing-font path); clears the cache.
    static void SetFontPath(std::string path);
    static size_t cacheSize();
    static void ClearCache();
};

}  // namespace engine
