#pragma once
// The framework's buttons: the Normal, Pressed and Disabled states follow the pointer, a click reports
// through `onClick` and `eventClick`, and `preventSpam` ignores clicks for a short guard interval after
// one. Two variants add one action to an accepted click: raising a string event with a fixed text, and
// opening a web link (only addresses the application allows are opened). The buttons play no sound.
//
// Main thread only; the guard waits in scaled time and stops with the button's object.
#include <string>

#include "core/Routine.h"
#include "kelbo/tessary/Tessary.h"
#include "kelbo/ui/UIAnimationController.h"
#include "ui/Event.h"
#include "ui/PointerEvents.h"

namespace Kelbo {

class UIBtn : public UIAnimationController,
              public engine::IPointerClickHandler,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler {
public:
    engine::Event<> onClick;
    GameEvent* eventClick = nullptr;
    bool preventSpam = false;
    float preventSpamInterval = 0.3f;
    bool autoShowAtStart = true;

    bool Interactable() const { return m_Interactable; }
    // A change plays Normal or Disabled when the object is active; on an inactive object only the flag
    // changes.
    void Interactable(bool value);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    // The click's own handling; false when the click was refused. Variants add their action after it.
    virtual bool OnClick();

    bool m_Interactable = true;

private:
    void RunState(UIAnimationStateType state);
    engine::Routine ClickGuard();
};

class UIBtnStringEvent : public UIBtn {
public:
    StringGameEvent* _event = nullptr;
    std::string _value;

protected:
    bool OnClick() override;
};

class UIBtnURL : public UIBtn {
public:
    std::string url;

protected:
    bool OnClick() override;
};

}  // namespace Kelbo
