#pragma once
// Forwards pointer events of its object to bindable events, one entry per kind of event. The entries are
// the trigger's own list: callers add, find and remove them (several entries of one kind all run, in
// list order). An entry's callback may change the list while it runs.
#include <vector>

#include "core/Component.h"
#include "ui/Event.h"
#include "ui/PointerEvents.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override {
        Dispatch(EventTriggerType::PointerEnter, eventData);
    }
    void OnPointerExit(PointerEventData& eventData) override {
        Dispatch(EventTriggerType::PointerExit, eventData);
    }
    void OnPointerDown(PointerEventData& eventData) override {
        Dispatch(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override {
        Dispatch(EventTriggerType::PointerUp, eventData);
    }
    void OnPointerClick(PointerEventData& eventData) override {
        Dispatch(EventTriggerType::PointerClick, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override {
        Dispatch(EventTriggerType::BeginDrag, eventData);
    }
    void OnDrag(PointerEventData& eventData) override { Dispatch(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Dispatch(EventTriggerType::EndDrag, eventData); }

private:
    void Dispatch(EventTriggerType kind, PointerEventData& eventData);
};

}  // namespace engine
