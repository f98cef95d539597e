#pragma once
// An on/off switch: a click on an interactable toggle flips isOn and invokes onValueChanged with the new
// value. Its graphic (a check mark) is shown while it is on.
#include "core/Object.h"
#include "ui/Event.h"
#include "ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Notifies only when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Not owned; a destroyed graphic reads as none.
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
    Handle<Graphic> graphic_;
};

}  // namespace engine
