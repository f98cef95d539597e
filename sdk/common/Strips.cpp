/*
 * Keeps the list of ad views under one lock and works out where each sits on the screen. A view is
 * added unfilled, changed through the id that Add returned, and copied out by drawn() once it is
 * both visible and filled. Setters and Remove do nothing for an id that is not in the list.
 */
#include "common/Strips.h"

#include <algorithm>

#include "common/Overlay.h"

namespace sdk {

// Computed from the current screen size at each call, so strips follow a resize. On a 1080 x 1920
// screen a 320 x 50 strip at TopCenter gets x = (1080 - 320) / 2 = 380 and y = 1920 - 50 = 1870.
engine::Rect Strips::Strip::rect() const {
    const float sw = DesktopScreen::widthPixels(), sh = DesktopScreen::heightPixels();
    engine::Rect r{0, 0, width, height};
    switch (anchor) {
        case Anchor::TopLeft:
        case Anchor::CenterLeft:
        case Anchor::BottomLeft:
            r.x = 0;
            break;
        case Anchor::TopCenter:
        case Anchor::Centered:
        case Anchor::BottomCenter:
            r.x = (sw - width) / 2;
            break;
        case Anchor::TopRight:
        case Anchor::CenterRight:
        case Anchor::BottomRight:
            r.x = sw - width;
            break;
    }
    // The first switch chose the column; this one chooses the row, with y measured from the bottom
    // edge.
    switch (anchor) {
        case Anchor::TopLeft:
        case Anchor::TopCenter:
        case Anchor::TopRight:
            r.y = sh - height;
            break;
        case Anchor::CenterLeft:
        case Anchor::Centered:
        case Anchor::CenterRight:
            r.y = (sh - height) / 2;
            break;
        case Anchor::BottomLeft:
        case Anchor::BottomCenter:
        case Anchor::BottomRight:
            r.y = 0;
            break;
    }
    return r;
}

Strips& Strips::Get() {
    static Strips strips;
    return strips;
}

Strips::Id Strips::Add(std::string label, Anchor anchor, float width, float height, bool visible) {
    std::lock_guard lock(mutex_);
    Strip strip;
    // Ids start at 1 and are not reused, as neither Remove nor Clear winds lastId_ back; an old id
    // cannot reach a newer strip.
    strip.id = ++lastId_;
    strip.label = std::move(label);
    strip.anchor = anchor;
    strip.width = width;
    strip.height = height;
    strip.visible = visible;
    strips_.push_back(std::move(strip));
    return lastId_;
}

void Strips::SetLabel(Id id, std::string label) {
    std::lock_guard lock(mutex_);
    for (auto& s : strips_)
        if (s.id == id) s.label = label;
}

void Strips::SetVisible(Id id, bool visible) {
    std::lock_guard lock(mutex_);
    for (auto& s : strips_)
        if (s.id == id) s.visible = visible;
}

void Strips::SetFilled(Id id, bool filled) {
    std::lock_guard lock(mutex_);
    for (auto& s : strips_)
        if (s.id == id) s.filled = filled;
}

void Strips::SetBackground(Id id, engine::Color color) {
    std::lock_guard lock(mutex_);
    for (auto& s : strips_)
        if (s.id == id) s.background = color;
}

void Strips::Remove(Id id) {
    std::lock_guard lock(mutex_);
    std::erase_if(strips_, [id](const Strip& s) { return s.id == id; });
}

void Strips::Clear() {
    std::lock_guard lock(mutex_);
    strips_.clear();
}

// The overlay is looked at before the lock is taken, since mutex_ guards only the strips.
std::vector<Strips::Strip> Strips::drawn() const {
    std::vector<Strip> out;
    if (Overlay::Get().isOpen()) return out;  // a full-screen ad covers the banners, as on a phone
    std::lock_guard lock(mutex_);
    for (auto& s : strips_)
        if (s.visible && s.filled) out.push_back(s);
    return out;
}

}  // namespace sdk
