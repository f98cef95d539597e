/*
 * Finds the leading draws that stay the same from frame to frame and keeps their pixels. Prepare
 * compares and plans, Restore and Keep copy rows as planned, and Finish stores the list for the
 * next comparison. The row flags carry over from one Finish to the next Restore.
 */
#include "render/StillLayer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {

void CopyRows(Color32* to, const Color32* from, int width, int top, int bottom) {
    const size_t stride = static_cast<size_t>(width), at = static_cast<size_t>(top) * stride;
    std::memcpy(static_cast<void*>(to + at), from + at,
                static_cast<size_t>(bottom - top) * stride * sizeof(Color32));
}

}  // namespace

StillLayer::Plan StillLayer::Prepare(const RasterDraws& frame) {
    if (frame.draws.empty() || !frame.PaintsAll(0)) return {};
    const size_t n = frame.draws.size();
    size_t same = 0;
    while (same < n && same < last_.draws.size() && frame.Same(same, last_, same)) ++same;

    Plan plan;
    plan.counted = true;
    // The layer is usable only if its draws have all repeated. If it held 10 and the draw at index
    // 6 changes, nothing is restored, but the first 6 keep their counts and form a new layer at
    // once.
    if (layered_ > 0 && same >= layered_) plan.restored = layered_;
    repeats_.resize(n);
    // Counts never rise along the list, so the still draws form a prefix. A new draw starts at 1
    // and reaches kStillFrames in its fourth identical frame.
    for (size_t i = 0; i < n; ++i) repeats_[i] = i < same ? repeats_[i] + 1 : 1;
    size_t still = 0;
    while (still < n && repeats_[still] >= kStillFrames) ++still;
    // A layer of fills alone costs more to copy back than to fill again.
    const bool worthIt = std::any_of(frame.draws.begin(), frame.draws.begin() + static_cast<long>(still),
                                     [](const RasterDraw& d) { return !d.fill; });
    if (worthIt && still > plan.restored) {
        plan.kept = still;
        const raster::Surface& s = frame.draws.front().surface;
        width_ = s.width;
        pixels_.resize(static_cast<size_t>(s.width) * static_cast<size_t>(s.height));
        rowChanged_.resize(static_cast<size_t>(s.height));
    }
    layered_ = std::max(plan.kept, plan.restored);
    return plan;
}

// Leaves the flags set, as other threads may be reading them; Finish resets them.
void StillLayer::Restore(Color32* target, int top, int bottom) const {
    for (int y = top; y < bottom;) {
        if (!rowChanged_[static_cast<size_t>(y)]) {
            ++y;
            continue;
        }
        int end = y + 1;
        while (end < bottom && rowChanged_[static_cast<size_t>(end)]) ++end;
        CopyRows(target, pixels_.data(), width_, y, end);
        y = end;
    }
}

void StillLayer::Keep(const Color32* target, int top, int bottom) {
    CopyRows(pixels_.data(), target, width_, top, bottom);
}

void StillLayer::Finish(RasterDraws& draws, const Plan& plan) {
    if (!plan.counted) {
        // Drawn over the target without being compared: whatever it touched differs from the layer.
        MarkChanged(draws, 0);
        return;
    }
    // From here the frame's draws are in last_, and `draws` holds the older list.
    std::swap(last_, draws);
    if (layered_ == 0) return;
    // The target now holds the layer's pixels where the draws after it did not land.
    std::fill(rowChanged_.begin(), rowChanged_.end(), 0);
    changed_ = 0;
    MarkChanged(last_, layered_);
}

void StillLayer::MarkChanged(const RasterDraws& draws, size_t from) {
    if (layered_ == 0) return;
    for (size_t k = from; k < draws.draws.size(); ++k)
        for (int y = draws.draws[k].top; y < draws.draws[k].bottom; ++y) {
            uint8_t& row = rowChanged_[static_cast<size_t>(y)];
            // Counted before the flag is set, so overlapping draws count a row once.
            changed_ += row == 0;
            row = 1;
        }
}

}  // namespace engine
