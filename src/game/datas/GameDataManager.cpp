/*
 * Hands out the settings asset that holds the saved record, reads that record from disk once per
 * asset, and ties its saving to the application's pause and quit events. Callers go through
 * Instance(), which runs Setup again when the resource registry's generation has moved on, so a
 * pointer from before that change is not reused. The event handlers are static and also go through
 * Instance(), so they save the record of the current asset.
 */
#include "game/datas/GameDataManager.h"

#include <memory>

#include "core/Log.h"
#include "game/datas/LocalDataJson.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/LoadSource.h"
#include "wuxlib/data/BinaryDataManager.h"

namespace Game {

GameDataManager* GameDataManager::Instance() {
    if (!instance || instanceGeneration != engine::Resources::generation()) Setup();
    return instance;
}

void GameDataManager::Setup() {
    instance = WUXLib::LoadSource::LoadObject<GameDataManager>(fileNameSO);
    if (!instance) {
        // The defaults are what the game authors, so this is no fault.
        engine::Log::Info(std::string("No asset at \"") + fileNameSO + "\": using the default settings");
        instance = engine::Resources::Add(fileNameSO, std::make_unique<GameDataManager>());
    }
    // Read after Add, so that a generation moved by the registration itself does not cause another
    // Setup.
    instanceGeneration = engine::Resources::generation();
    if (instance->loaded) return;  // the registry changed elsewhere; this asset is set up already
    instance->localData = WUXLib::BinaryDataManager::LoadData<Game::LocalData>(
        instance->dataFileName, ReadLocalData, [](Game::LocalData& backup, const Game::LocalData& suspect) {
            if (backup.KeepWhatOnlyGrows(suspect))
                engine::Log::Warning(
                    "saved record: kept the newer best scores and merge counters of the "
                    "suspect file");
        });
    instance->loaded = true;
    // The handlers reach whichever asset is current, so they are added once per host.
    WUXLib::DDOL* host = WUXLib::DDOL::Instance();
    const WUXLib::Callback<bool> onPause(&GameDataManager::OnAppPause);
    const WUXLib::Callback<> onQuit(&GameDataManager::OnAppQuit);
    // Setup can run more than once; a handler added twice would save twice on one pause, leaving
    // the backup no older than the file.
    if (!host->OnAppPauseE.Contains(onPause)) host->OnAppPauseE += onPause;
    if (!host->OnAppQuitE.Contains(onQuit)) host->OnAppQuitE += onQuit;
}

void GameDataManager::OnAppPause(bool paused) {
    engine::Log::Info(std::string("local data ") + (paused ? "True" : "False"));
    if (paused) Instance()->SaveLocalData();
}

void GameDataManager::OnAppQuit() { quitSaveFailed = !Instance()->SaveLocalData(); }

bool GameDataManager::SaveLocalData() {
    engine::Log::Info("Save data");
    OnBeforeSave.InvokeEach("OnBeforeSave");
    return WUXLib::BinaryDataManager::SaveData(localData, dataFileName);
}

}  // namespace Game
