#pragma once
// The standard button: a click (press and release over it) on an interactable button invokes onClick.
#include "ui/Event.h"
#include "ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
