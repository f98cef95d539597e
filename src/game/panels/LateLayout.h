#pragma once
// Base of the layout rules the game's screens add to the engine's anchors: applied when enabled and again
// after every frame's layout, since what they follow (the safe area, with the banner) changes at run time.
// Main thread only.
#include "core/Component.h"

namespace Game {

class LateLayout : public engine::Component {
public:
    virtual void Apply() = 0;

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace Game
