#pragma once
// Spins the tools' target marker on an item: one full turn about z every 3 s, linear, for as long as the
// marker is shown. Main thread only.
#include "core/Component.h"

namespace Game {

class TargetAnim : public engine::Component {
public:
    static constexpr float kTurnSeconds = 3.0f;

protected:
    void OnEnable() override;
    // Also runs when the marker is destroyed while shown.
    void OnDisable() override;
};

}  // namespace Game
