#pragma once
// The game's thin wrapper over the engine's touch input (mouse as touch 0).
#include "input/Input.h"

namespace Game {

class TouchUtility {
public:
    // True when the finger is over a user-interface element.
    static bool TouchedUI(int fingerId);
    static int TouchCount() { return engine::Input::touchCount(); }
    static engine::Touch GetTouch(int index) { return engine::Input::GetTouch(index); }
};

}  // namespace Game
