#include "wuxlib/data/DataManagerSample.h"

#include "core/Log.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/LoadSource.h"
#include "wuxlib/data/BinaryDataManager.h"

namespace WUXLib {

DataManagerSample* DataManagerSample::Instance() {
    // The registry owns the asset; after it was cleared the old pointer must not be used.
    if (!instance || LoadSource::LoadObject<DataManagerSample>(fileNameSO) != instance) Setup();
    return instance;
}

void DataManagerSample::Setup() {
    DDOL* host = DDOL::Instance();
    if (instance) {  // a replaced asset: its subscriptions go (compared by address, never called)
        host->OnAppPauseE -= {instance, &DataManagerSample::OnPause};
        host->OnAppQuitE -= {instance, &DataManagerSample::OnQuit};
    }
    instance = LoadSource::LoadObject<DataManagerSample>(fileNameSO);
    if (!instance) {
        engine::Log::Warning(std::string("No asset at \"") + fileNameSO + "\": using the default settings");
        instance = engine::Resources::Add(fileNameSO, std::make_unique<DataManagerSample>());
    }
    instance->localData_ = BinaryDataManager::LoadData<LocalData>(instance->dataFileName);
    host->OnAppPauseE += {instance, &DataManagerSample::OnPause};
    host->OnAppQuitE += {instance, &DataManagerSample::OnQuit};
}

void DataManagerSample::OnPause(bool paused) {
    engine::Log::Info(std::string("local data ") + (paused ? "True" : "False"));
    if (paused) SaveLocalData();
}

void DataManagerSample::SaveLocalData() {
    engine::Log::Info("Save data");
    BinaryDataManager::SaveData(localData_, dataFileName);
}

}  // namespace WUXLib
