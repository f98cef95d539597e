#include "ui/EventTrigger.h"

namespace engine {

void EventTrigger::Dispatch(EventTriggerType kind, PointerEventData& eventData) {
    // Indexes, re-checked every step: a callback may add or erase entries (an event survives being
    // erased while it runs).
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == kind) triggers[i].callback.Invoke(eventData);
}

}  // namespace engine
