#pragma once
// The library's sample of the binary store: a configuration asset at "Data manager" that loads its record
// on first use and saves it when the application goes to the background or quits.
#include <string>

#include "core/Resources.h"
#include "wuxlib/data/BinaryData.h"
#include "wuxlib/data/JsonTool.h"

namespace WUXLib {

// The sample's record (not the game's).
class LocalData : public BinaryData {
public:
    bool sampleBool = false;
    int32_t sampleInt = 0;
    std::string sampleString;

    bool SampleBool() const { return sampleBool; }
    void SetSampleBool(bool v) { sampleBool = v; }
    int32_t SampleInt() const { return sampleInt; }
    void SetSampleInt(int32_t v) { sampleInt = v; }
    const std::string& SampleString() const { return sampleString; }
    void SetSampleString(std::string v) { sampleString = std::move(v); }

    void SetupDefault() override {
        sampleBool = true;
        sampleInt = 10;
        sampleString = "test";
    }
};
WUX_JSON_FIELDS(LocalData, sampleBool, sampleInt, sampleString)

class DataManagerSample : public engine::Asset {
public:
    static constexpr const char* fileNameSO = "Data manager";

    // The asset, set up on first use (also after the registry was cleared). When no asset is authored
    // at "Data manager" one with the default settings is registered there.
    static DataManagerSample* Instance();

    std::string dataFileName = "data.wux";

    LocalData& localData() { return localData_; }
    void SaveLocalData();

private:
    static void Setup();
    void OnPause(bool paused);
    void OnQuit() { SaveLocalData(); }

    static inline DataManagerSample* instance = nullptr;
    LocalData localData_;
};

}  // namespace WUXLib
