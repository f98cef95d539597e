#include "game/datas/GameDataManager.h"

#include <memory>

#include "core/Log.h"
#include "game/datas/LocalDataJson.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/LoadSource.h"
#include "wuxlib/data/BinaryDataManager.h"

namespace Game {

GameDataManager* GameDataManager::Instance() { return instance.Get(&Setup); }

GameDataManager* GameDataManager::Setup() {
    GameDataManager* found = WUXLib::LoadSource::LoadObject<GameDataManager>(fileNameSO);
    if (!found) {
        // The defaults are what the game authors, so this is no fault.
        engine::Log::Info(std::string("No asset at \"") + fileNameSO + "\": using the default settings");
        found = engine::Resources::Add(fileNameSO, std::make_unique<GameDataManager>());
    }
    if (found->loaded) return found;  // the registry changed elsewhere; this asset is set up already
    found->localData = WUXLib::BinaryDataManager::LoadData<Game::LocalData>(
        found->dataFileName, ReadLocalData, [](Game::LocalData& backup, const Game::LocalData& suspect) {
            if (backup.KeepWhatOnlyGrows(suspect))
                engine::Log::Warning(
                    "saved record: kept the newer best scores and merge counters of the "
                    "suspect file");
        });
    found->loaded = true;
    // The handlers reach whichever asset is current, so they are added once per host.
    WUXLib::DDOL* host = WUXLib::DDOL::Instance();
    const WUXLib::Callback<bool> onPause(&GameDataManager::OnAppPause);
    const WUXLib::Callback<> onQuit(&GameDataManager::OnAppQuit);
    if (!host->OnAppPauseE.Contains(onPause)) host->OnAppPauseE += onPause;
    if (!host->OnAppQuitE.Contains(onQuit)) host->OnAppQuitE += onQuit;
    return found;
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
