/*
 * Keeps one table from event name to callback list; registering, removing and raising all reach it
 * through GetEvent, which adds an empty list for a name it has not met.
 */
#include "game/eventmaster/EventManager.h"

#include "core/StaticServices.h"

namespace Game {

std::map<EventName, EventManager::Event>& EventManager::events() {
    // Built on first use, so kResetRegistered or other static initialisers cannot reach it before
    // it exists.
    static std::map<EventName, Event> table;
    return table;
}

namespace {
const bool kResetRegistered =
    engine::StaticServices::Register("Game::EventManager", [] { EventManager::Reset(); });
}

void EventManager::Reset() { events().clear(); }

EventManager::Event& EventManager::GetEvent(EventName eventName) { return events()[eventName]; }

void EventManager::RegisterEvent(EventName eventName, CallBackType callBack) {
    GetEvent(eventName).CallBack.Add(std::move(callBack));
}

void EventManager::UnRegisterEvent(EventName eventName, const CallBackType& callBack) {
    GetEvent(eventName).CallBack.Remove(callBack);
}

void EventManager::TriggerEvent(EventName eventName) { GetEvent(eventName).CallBack.Invoke(); }

}  // namespace Game
