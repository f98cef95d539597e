#pragma once
// The picture of what does not move in one render target: its frames' leading draws that have repeated
// unchanged for a few frames (the same texels of the same textures, vertices, colours, blend and clip),
// kept as pixels, so that a frame starts from them and draws only the rest.
//
// Nothing tells it what moves: each frame's draws are compared with the last frame's. A frame counts only
// when its first draw paints the whole target (a clear): what its leading draws leave is then theirs
// alone. Any change in them (a sprite moved or recoloured, a texture's pixels, the camera, a resized
// target, which is a new one) ends the run there, and the layer keeps only the draws before it. A draw
// that reads another target's pixels, which change unseen, ends the run too. Outside the rows that the
// other draws touched since, the target still holds the layer's pixels: only those rows are copied back.
// The picture is pixel for pixel what drawing every draw again gives.
//
// Owned with its target's pixels by the software device, and told of every drawing into them. Prepare and
// Finish run on the device's thread; between them Restore and Keep are called for disjoint rows from
// several threads at once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/RasterDraws.h"

namespace engine {

class StillLayer {
public:
    // What one drawing of a list takes from the layer and gives it.
    struct Plan {
        size_t restored = 0;  // leading draws whose pixels come from the layer (0: none)
        size_t kept = 0;  // after the first `kept` draws, the rows go into the layer (when above restored)
        bool counted = false;  // a frame, compared with the next
    };
    // Frames a draw must repeat for before the layer takes it: what changes every few frames would
    // otherwise be kept and dropped again and again, each time a copy of the whole target.
    static constexpr int kStillFrames = 4;

    // Plans the drawing of `draws`, all of which go into this layer's target.
    Plan Prepare(const RasterDraws& draws);
    // Rows of [top, bottom) that differ from the layer are copied back from it.
    void Restore(Color32* target, int top, int bottom) const;
    // Rows [top, bottom) of the target go into the layer.
    void Keep(const Color32* target, int top, int bottom);
    // After the drawing of `draws` (left with unspecified contents) as planned.
    void Finish(RasterDraws& draws, const Plan& plan);
    // Target rows (of all rows) that Restore would copy: what the rest of the drawing touched.
    size_t changedRows() const { return changed_; }

private:
    void MarkChanged(const RasterDraws& draws, size_t from);

    RasterDraws last_;               // the last frame's draws
    std::vector<uint32_t> repeats_;  // per draw of last_: frames in a row that the draws up to it repeated
    size_t layered_ = 0;             // leading draws of last_ that the layer holds (0: none)
    int width_ = 0;
    std::vector<Color32> pixels_;
    std::vector<uint8_t> rowChanged_;  // per target row: it may differ from the layer
    size_t changed_ = 0;
};

}  // namespace engine
