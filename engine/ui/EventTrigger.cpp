#include "ui/EventTrigger.h"

#include "core/Object.h"

namespace engine {

void EventTrigger::Dispatch(EventTriggerType kind, PointerEventData& eventData) {
    // Indexes, re-checked every step: a callback may add or erase entries (an event survives being
    // erased while it runs), or destroy this trigger with its object.
    const Handle<Component> self(this);
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != kind) continue;
        triggers[i].callback.Invoke(eventData);
        if (!self.Get()) return;
    }
}

}  // namespace engine
