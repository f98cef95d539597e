#pragma once
// Owner of the game's saved record: a configuration asset at "Game Data manager" that loads the record
// from the save file (dataFileName, "data.kelbo", in the persistent data folder) on first use, repairs
// values out of range, and saves it whenever the application goes to the background or quits: once per
// pause or quit, so the backup the save keeps is the file of an earlier pause or quit.
//
//   Game::GameDataManager::Instance()->LocalData().settingData.IsVibrate
//
// A missing file is created with the defaults at once; an unreadable one is moved aside and the backup or
// the defaults are used; one that reads but lacks a field the game always writes, or needed a repair, is
// moved aside as suspect and the backup is used when it is whole, with the suspect record's newer best
// scores and merge counters carried over (see WUXLib::BinaryDataManager, ReadLocalData and
// LocalData::KeepWhatOnlyGrows). The record lives for the run; references into it stay valid. Main thread
// only.
#include <cstdint>
#include <string>

#include "core/Resources.h"
#include "core/StaticServices.h"
#include "game/datas/LocalData.h"
#include "wuxlib/common/Callback.h"

namespace Game {

class GameDataManager : public engine::Asset {
public:
    static constexpr const char* fileNameSO = "Game Data manager";

    // The asset, set up on first use (also after the registry was cleared). When none is authored, one
    // with the default file name is registered. Never null.
    static GameDataManager* Instance();

    std::string dataFileName = "data.kelbo";

    Game::LocalData& LocalData() { return localData; }
    // Logs "Save data", lets OnBeforeSave refresh the record and writes it. False (logged) when the file
    // could not be written.
    bool SaveLocalData();

    // Whether the save at the application's quit failed (the progress of the run is lost): the
    // executable then exits with status 1.
    static bool QuitSaveFailed() { return quitSaveFailed; }

    // Runs just before every save: the game scene puts its board into the record here.
    WUXLib::MulticastCallback<> OnBeforeSave;

private:
    static void Setup();
    static void OnAppPause(bool paused);
    static void OnAppQuit();

    static inline GameDataManager* instance = nullptr;
    static inline uint64_t instanceGeneration = 0;
    static inline bool quitSaveFailed = false;
    static inline const bool resetRegistered_ = engine::StaticServices::Register("Game::GameDataManager", [] {
        quitSaveFailed = false;
    });  // the registry's generation when `instance` was found
    Game::LocalData localData;
    bool loaded = false;
};

}  // namespace Game
