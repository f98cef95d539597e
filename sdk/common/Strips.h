#pragma once
// The banner and MREC views of the stand-ins as the desktop draws them: labelled strips at their anchor,
// drawn while the view is shown and holds an ad. Views change from the main thread and, when an ad arrives,
// from a network thread; the registry is locked.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "common/Screen.h"
#include "core/Math.h"

namespace sdk {

class Strips {
public:
    using Id = uint64_t;
    struct Strip {
        Id id = 0;
        std::string label;
        Anchor anchor = Anchor::BottomCenter;
        float width = 0, height = 0;
        bool visible = false;
        bool filled = false;  // an ad has arrived for the view
        engine::Color background = engine::Color(0.12f, 0.12f, 0.14f, 1);
        // Where it sits on the screen now: pixels, (0, 0) at the bottom-left.
        engine::Rect rect() const;
    };

    static Strips& Get();

    Id Add(std::string label, Anchor anchor, float width, float height, bool visible);
    void SetLabel(Id id, std::string label);
    void SetVisible(Id id, bool visible);
    void SetFilled(Id id, bool filled);
    void SetBackground(Id id, engine::Color color);
    void Remove(Id id);
    void Clear();
    // The strips to draw now: shown and filled, in the order the views were made; none while the "Test ad"
    // overlay is up (main thread then).
    std::vector<Strip> drawn() const;

private:
    Strips() = default;
    mutable std::mutex mutex_;
    std::vector<Strip> strips_;
    Id lastId_ = 0;
};

}  // namespace sdk
