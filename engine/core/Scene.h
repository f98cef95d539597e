#pragma once
// Scenes: a registry of builders (what an editor would have authored) and the loaded scenes that own
// their root objects. Loads and unloads are asynchronous operations advanced at the start of each frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ScenePreload.h"
#include "core/Signal.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// A load or unload in progress. Load progress stops at 0.9 while allowSceneActivation is false.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Signal<AsyncOperation&> completed;

private:
    friend class SceneManager;
    enum class Kind { Load, Unload } kind_ = Kind::Load;
    std::string scene_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0;
    bool done_ = false;
    bool canceled_ = false;
    long long requestFrame_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> registeredScenes();
    // Frames an asynchronous load of `name` takes to reach 0.9 (1 unless set): the progress grows by
    // 0.9 / frames a frame, so a heavy scene shows a moving loading bar, and tests can watch the progress.
    static void SetLoadFrames(const std::string& name, int frames);
    // The work `name` needs before it is built (null: none). An asynchronous load's progress is then the
    // smaller of its frames' share and the preload's, so it reaches 0.9 only once the preload is done.
    // Cleared with the builders by Engine::Shutdown, which thereby ends the preload.
    static void SetPreload(const std::string& name, std::shared_ptr<ScenePreload> preload);

    // Builds at once. Single mode first unloads every other scene (not the persistent one); their roots
    // marked HideFlags::DontUnloadUnusedAsset move to the persistent scene instead.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when no such scene is registered (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene, or cancels one still loading. Null when there is no such scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    // An empty loaded scene (tests, and objects made before any scene).
    static Scene* CreateScene(const std::string& name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);  // loaded scenes only; null otherwise
    // True while an asynchronous load of `name` is pending: requested, not yet built, not cancelled.
    static bool IsLoading(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene of objects kept across loads.
    static Scene* persistentScene();
    static void DontDestroyOnLoad(GameObject* root);
    // The roots of every loaded scene, then of the persistent one.
    static std::vector<GameObject*> AllRootGameObjects();

    static Signal<Scene&, LoadSceneMode> sceneLoaded;
    static Signal<const std::string&> sceneUnloaded;

private:
    friend class Engine;
    static void AdvanceOperations();
    static void UnloadNow(Scene* scene);
    static Scene* Build(const std::string& name);
    static ScenePreload* PreloadOf(const std::string& name);
    static void Reset();
};

}  // namespace engine
