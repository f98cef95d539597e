#include "kelbo/saveload/SaveLoadManager.h"

#include <exception>
#include <string>

#include "core/Log.h"

namespace Kelbo {

namespace {
template <class Entry>
void LoadGuarded(Entry* entry) {
    if (!entry || !entry->SaveLoadAllow()) return;
    try {
        entry->Load();
    } catch (const std::exception& e) {
        engine::Log::Error("SaveLoadManager: loading " + entry->name + " failed: " + e.what());
    }
}
}  // namespace

void SaveLoadManager::Start() {
    // A copy that lost to the first instance is on its way out: it must not load or raise again.
    if (_initialized || TryGetInstance() != this) return;
    _initialized = true;
    LoadAllData();
    if (eventDataLoaded) eventDataLoaded->Raise();
}

void SaveLoadManager::LoadAllData() {
    if (variablesSettings)
        for (BaseVariable<>* v : variablesSettings->Variables) LoadGuarded(v);
    if (collectionsSettings)
        for (BaseCollection* c : collectionsSettings->Collections) LoadGuarded(c);
}

}  // namespace Kelbo
