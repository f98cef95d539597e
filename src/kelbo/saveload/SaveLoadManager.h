#pragma once
// Loads every persisted shared variable and collection once, at its first Start, then raises
// `eventDataLoaded` once: the one signal that saved values are in place. One instance lives for the
// whole run (persistent singleton). Main thread only.
#include "kelbo/common/PersistentSingleton.h"
#include "kelbo/tessary/GameEvent.h"
#include "kelbo/tessary/Settings.h"

namespace Kelbo {

class SaveLoadManager : public PersistentSingleton<SaveLoadManager> {
public:
    GameEvent* eventDataLoaded = nullptr;
    VariablesSettings* variablesSettings = nullptr;
    CollectionsSettings* collectionsSettings = nullptr;

    // Variables first, then collections, each in list order; unset entries and entries not marked to
    // persist are skipped. An entry that fails to load is logged and keeps its value; the rest still load.
    void LoadAllData();
    bool initialized() const { return _initialized; }

protected:
    void Start() override;

private:
    bool _initialized = false;
};

}  // namespace Kelbo
