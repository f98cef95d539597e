#pragma once
// A label in DejaVu Sans Bold: wrapped to its rectangle's width at spaces, placed in the rectangle by
// its alignment, optionally outlined. The text is rasterised at the screen's pixel size (font size x the
// canvas scale) and the texture is kept until the text, size, colour or width changes. Main thread only.
#include <memory>
#include <string>

#include "ui/Graphic.h"

namespace engine {

class Texture2D;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // In canvas units.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // Outline width in canvas units (0: none) and colour.
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return outlineColor_; }
    void SetOutline(Color color, float width);

    // The lines as wrapped for the current rectangle.
    std::string WrappedText() const;

    void PopulateMesh(UiMesh& mesh) override;

private:
    // Canvas units to screen pixels.
    float PixelScale() const;
    std::string Wrap(int pixelSize, int outlinePixels, float widthPixels) const;

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float outlineWidth_ = 0;
    Color outlineColor_ = Color::black();

    // The texture last made and what it was made from.
    struct Made {
        std::string text;
        int pixelSize = 0;
        int outline = 0;
        float widthPixels = 0;
        Color color, outlineColor;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool operator==(const Made&) const = default;
    };
    Made made_;
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
