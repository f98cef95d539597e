#pragma once
// The game's notification bus: one callback list per EventName, for the whole run. Main thread only.
//
//   EventManager::RegisterEvent(EventName::FinishGame, {this, &GameManager::OnChangeFinishGame});
//   EventManager::UnRegisterEvent(EventName::FinishGame, {this, &GameManager::OnChangeFinishGame});
//
// A callback bound to a component's method is skipped once that component is destroyed, so a registration
// left behind by a destroyed object is harmless; components still remove theirs when they go away.
#include <map>

#include "game/eventmaster/EventName.h"
#include "wuxlib/common/Callback.h"

namespace Game {

class EventManager {
public:
    using CallBackType = WUXLib::Callback<>;

    class Event {
    public:
        WUXLib::MulticastCallback<> CallBack;
    };

    // Appends; a callback registered twice is called twice.
    static void RegisterEvent(EventName eventName, CallBackType callBack);
    // Removes the last registration equal to `callBack` (same object and method); nothing when none.
    static void UnRegisterEvent(EventName eventName, const CallBackType& callBack);
    // Calls the callbacks of `eventName` in the order registered, before returning. A callback of the same
    // name that a handler removes is not called any more in this raise; one it registers runs from the next
    // raise on. A handler's exception reaches the caller.
    static void TriggerEvent(EventName eventName);
    // Drops every registration (run by Engine::Shutdown).
    static void Reset();

private:
    static Event& GetEvent(EventName eventName);
    static std::map<EventName, Event>& events();
};

}  // namespace Game
