#pragma once
// Opens scenes additively over the ones already open (the game's panels) and closes them again, keeping one
// data object per requested scene name so that an opener can hand data to the objects of the scene it opens.
//
//   co_await SceneManagerWrapper::Add(SceneConst::GameOver);   // fails if "GameOver" is open or loading
//   ... SceneManagerWrapper::GetData<int>("GameOver") ...      // read by the new scene's objects
//   co_await SceneManagerWrapper::Close(SceneConst::GameOver);
//
// An entry exists from the request until Close has finished; a load the engine refuses removes its entry,
// so the scene can be asked for again. Failures travel through the returned task: a caller that does not
// await it leaves them to the engine's log of failed tasks. Main thread only.
#include <any>
#include <map>
#include <stdexcept>
#include <string>

#include "core/Scene.h"
#include "core/Task.h"

namespace FyxCommon {

// A missing scene or missing scene data.
struct NullReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SceneManagerWrapper {
public:
    // The scene is added on top of the open ones.
    static engine::Task<> Add(std::string sceneName, std::any data = {});
    // The scene replaces every open scene.
    static engine::Task<> Load(std::string sceneName, std::any data = {});
    static engine::Task<> LoadScene(std::string sceneName, engine::LoadSceneMode mode, std::any data);
    // Unloads the scene, then forgets its data.
    static engine::Task<> Close(std::string sceneName);

    // True once the scene is requested and until it is unloaded: a scene still loading counts as loaded.
    static bool IsSceneLoaded(const std::string& sceneName);
    static bool HasData(const std::string& sceneName);
    // The data the opener passed, as T; throws NullReferenceError when there is none and
    // std::bad_any_cast when it is of another type.
    template <class T>
    static T GetData(const std::string& sceneName) {
        if (!HasData(sceneName)) throw NullReferenceError("Can't get scene " + sceneName + " data.");
        return std::any_cast<T>(SceneData().at(sceneName));
    }

private:
    // Emptied when the engine shuts down, so each engine run starts with no entries.
    static std::map<std::string, std::any>& SceneData();
};

}  // namespace FyxCommon
