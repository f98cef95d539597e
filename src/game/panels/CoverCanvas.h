#pragma once
// Keeps its rectangle over the whole of its canvas while the rectangles above it keep to a part of it: the
// dim behind a menu laid out in the safe area still covers the notch and the side insets. The positions and
// sizes between it and the canvas count; their scales do not, so a scale animation of a parent scales the
// cover with it. Main thread only.
#include "game/panels/LateLayout.h"

namespace Game {

class CoverCanvas : public LateLayout {
public:
    void Apply() override;
};

}  // namespace Game
