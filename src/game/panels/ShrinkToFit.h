#pragma once
// Scales its rectangle down, evenly, until it fits inside its parent's: a panel's card keeps to the safe
// area of a narrow or notched screen, and is left at its own size where it fits. Main thread only.
#include "game/panels/LateLayout.h"

namespace Game {

class ShrinkToFit : public LateLayout {
public:
    void Apply() override;
};

}  // namespace Game
