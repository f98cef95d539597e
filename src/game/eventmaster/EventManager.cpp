#include "game/eventmaster/EventManager.h"

namespace Game {

std::map<EventName, EventManager::Event>& EventManager::events() {
    static std::map<EventName, Event> table;
    return table;
}

EventManager::Event& EventManager::GetEvent(EventName eventName) { return events()[eventName]; }

void EventManager::RegisterEvent(EventName eventName, CallBackType callBack) {
    GetEvent(eventName).CallBack.Add(std::move(callBack));
}

void EventManager::UnRegisterEvent(EventName eventName, const CallBackType& callBack) {
    GetEvent(eventName).CallBack.Remove(callBack);
}

void EventManager::TriggerEvent(EventName eventName) { GetEvent(eventName).CallBack.Invoke(); }

}  // namespace Game
