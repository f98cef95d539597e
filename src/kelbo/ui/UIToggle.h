#pragma once
// A toggle over a shared boolean: a click flips `isOn` (a variable's listeners hear it, and a persisting
// variable saves it) and plays the On or Off state. It keeps no state of its own, so toggles bound to one
// variable agree, and one whose variable persists starts showing the saved value. Main thread only.
#include "kelbo/tessary/Tessary.h"
#include "kelbo/ui/UIAnimationController.h"
#include "ui/PointerEvents.h"

namespace Kelbo {

class UIToggle : public UIAnimationController, public engine::IPointerClickHandler {
public:
    BoolReference isOn;
    bool autoShowAtStart = true;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Plays On or Off as `isOn` reads now.
    void ShowAnimation();

protected:
    void Start() override;
};

}  // namespace Kelbo
