/*
 * Loads and unloads scenes by name while keeping one data entry per name in a shared map. Add and
 * Load differ only in the mode they pass to LoadScene, which refuses a scene that is present or
 * loading, stores the entry and then awaits the engine. An entry leaves the map through a refused
 * load, Close or engine shutdown.
 */
#include "fyxcommon/scenes/SceneManagerWrapper.h"

#include "core/StaticServices.h"

namespace FyxCommon {

namespace {

// A function-local static is built on first use, so the map exists whenever it is reached, even
// during static initialisation.
std::map<std::string, std::any>& Entries() {
    static std::map<std::string, std::any> data;
    return data;
}

// The entries go with the engine's other state at shutdown.
const bool kResetRegistered =
    engine::StaticServices::Register("FyxCommon::SceneManagerWrapper", [] { Entries().clear(); });

}  // namespace

std::map<std::string, std::any>& SceneManagerWrapper::SceneData() { return Entries(); }

engine::Task<> SceneManagerWrapper::Add(std::string sceneName, std::any data) {
    return LoadScene(std::move(sceneName), engine::LoadSceneMode::Additive, std::move(data));
}

engine::Task<> SceneManagerWrapper::Load(std::string sceneName, std::any data) {
    return LoadScene(std::move(sceneName), engine::LoadSceneMode::Single, std::move(data));
}

engine::Task<> SceneManagerWrapper::LoadScene(std::string sceneName, engine::LoadSceneMode mode,
                                              std::any data) {
    // Checked before the map is touched, so a refused repeat request leaves the open scene's data
    // as it was.
    if (IsSceneLoaded(sceneName)) throw std::runtime_error("Scene " + sceneName + " is loaded.");
    auto& entries = SceneData();
    // Stored before the load starts so that the new scene's objects can read it while they are created.
    if (!entries.emplace(sceneName, std::move(data)).second)
        throw std::runtime_error("An item with the same key has already been added. Key: " + sceneName);
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName, mode);
    if (!operation) {
        // Without this, a retry under the same name would fail on the duplicate key above.
        entries.erase(sceneName);
        throw std::runtime_error("Scene " + sceneName + " could not be loaded.");
    }
    co_await operation;
}

engine::Task<> SceneManagerWrapper::Close(std::string sceneName) {
    if (!IsSceneLoaded(sceneName)) throw NullReferenceError("Scene " + sceneName + " has not been loaded.");
    // The data is erased only after the unload has finished, so the scene's objects can still read
    // it while they are being torn down.
    co_await engine::SceneManager::UnloadSceneAsync(sceneName);
    SceneData().erase(sceneName);
}

bool SceneManagerWrapper::IsSceneLoaded(const std::string& sceneName) {
    // The second test covers the time between request and completion, which is what stops two
    // overlapping loads of one scene.
    return engine::SceneManager::GetSceneByName(sceneName) != nullptr ||
           engine::SceneManager::IsLoading(sceneName);
}

// An entry stored with an empty std::any counts as no data, so a scene opened without data gives
// false although its name is in the map.
bool SceneManagerWrapper::HasData(const std::string& sceneName) {
    auto& entries = SceneData();
    auto it = entries.find(sceneName);
    return it != entries.end() && it->second.has_value();
}

}  // namespace FyxCommon
