#pragma once
// Scales its rectangle down, evenly, until it fits inside its parent's: a panel's card keeps to the safe
// area of a narrow or notched screen, and is left at its own size where it fits. Fitted again when enabled
// and after every frame's layout (the safe area changes with a banner). Main thread only.
#include "core/Component.h"

namespace Game {

class ShrinkToFit : public engine::Component {
public:
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace Game
