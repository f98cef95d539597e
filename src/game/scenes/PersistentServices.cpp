#include "game/scenes/PersistentServices.h"

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/scenes/AdManagerTree.h"
#include "game/scenes/FirebaseTree.h"
#include "game/scenes/GameVariables.h"
#include "kelbo/saveload/SaveLoadManager.h"

namespace Game {

namespace {

void EnsureSaveLoadManager() {
    if (Kelbo::SaveLoadManager::HasInstance()) return;
    const GameVariables vars = GameVariables::Get();
    auto* go = engine::GameObject::Create("SaveLoadManager");
    auto* loader = go->AddComponent<Kelbo::SaveLoadManager>();
    loader->variablesSettings = vars.variablesSettings;
    loader->collectionsSettings = vars.collectionsSettings;
    loader->eventDataLoaded = vars.dataLoaded;
}

}  // namespace

void EnsurePersistentServices() {
    EnsureSaveLoadManager();
    EnsureAdManager();
    EnsureFirebase();
}

}  // namespace Game
