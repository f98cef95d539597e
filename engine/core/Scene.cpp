/*
 * Keeps loaded scenes, builders and pending operations in one static State and takes scenes
 * through build, activation and unload. LoadSceneAsync and UnloadSceneAsync queue an operation,
 * which AdvanceOperations later carries out through LoadScene or UnloadNow before raising its
 * completed signal. LoadScene does its work at once: finish the preload, unload the old scenes in
 * single mode, run the builder, raise sceneLoaded. Objects that outlive a load move to a
 * persistent scene held apart from the list, so lookups by name or index and single-mode unloads
 * do not reach it.
 */
#include "core/Scene.h"

#include <algorithm>
#include <map>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"

namespace engine {

Signal<Scene&, LoadSceneMode> SceneManager::sceneLoaded;
// Carries the name rather than the scene, because UnloadNow raises it after the Scene has been
// freed.
Signal<const std::string&> SceneManager::sceneUnloaded;

namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::map<std::string, int> loadFrames;
    std::map<std::string, std::shared_ptr<ScenePreload>> preloads;
    // Held by pointer, so a Scene* handed out stays valid when the vector grows; it dangles once
    // UnloadNow erases the entry.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    // A stack, because a builder may itself load a scene: new roots go to the inner scene until
    // its build ends, then to the outer one again.
    std::vector<Scene*> building;  // innermost last
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    int lastHandle = 0;
};
State& S() {
    // Made on first use, so a Register call from another file's static initialiser finds it
    // constructed.
    static State s;
    return s;
}

// A single-mode load unloads every loaded scene, and with it all that the new scene will not use; roots
// marked not to be unloaded with unused assets go to the persistent scene first. Children go with their root.
void KeepRootsExemptFromUnloading() {
    // GetRootGameObjects returns a copy, which the inner loop needs because DontDestroyOnLoad
    // erases from the scene's own root list.
    for (auto& scene : S().scenes)
        for (GameObject* root : scene->GetRootGameObjects())
            if (HasHideFlags(root->hideFlags(), HideFlags::DontUnloadUnusedAsset))
                SceneManager::DontDestroyOnLoad(root);
}

}  // namespace

Scene* CurrentRootScene() {
    auto& s = S();
    if (!s.building.empty()) return s.building.back();
    // CreateScene makes the new scene active when there is none, so the return below is not null.
    if (!s.active) SceneManager::CreateScene("Untitled");
    return s.active;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void SceneManager::Register(std::string name, Builder builder) {
    S().builders[std::move(name)] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) != 0; }

std::vector<std::string> SceneManager::registeredScenes() {
    std::vector<std::string> out;
    for (auto& [name, _] : S().builders) out.push_back(name);
    return out;
}

void SceneManager::SetLoadFrames(const std::string& name, int frames) {
    // At least 1 is stored (0 and -5 both become 1), since AdvanceOperations divides by this
    // number.
    S().loadFrames[name] = frames < 1 ? 1 : frames;
}

void SceneManager::SetPreload(const std::string& name, std::shared_ptr<ScenePreload> preload) {
    if (preload)
        S().preloads[name] = std::move(preload);
    else
        S().preloads.erase(name);
}

ScenePreload* SceneManager::PreloadOf(const std::string& name) {
    auto it = S().preloads.find(name);
    return it == S().preloads.end() ? nullptr : it->second.get();
}

Scene* SceneManager::CreateScene(const std::string& name) {
    auto& s = S();
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    // Reset leaves the counter alone, so a handle is not reused after a shutdown and a fresh
    // start. The persistent scene draws from the same counter.
    scene->handle_ = ++s.lastHandle;
    scene->loaded_ = true;
    Scene* raw = scene.get();
    s.scenes.push_back(std::move(scene));
    if (!s.active) s.active = raw;
    return raw;
}

Scene* SceneManager::Build(const std::string& name) {
    auto& s = S();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) return nullptr;
    Scene* scene = CreateScene(name);
    s.building.push_back(scene);
    Lifecycle::BeginBuild();
    // A builder that throws a std::exception is logged and the scene stays loaded with whatever it
    // had made. Catching here also lets the pop and EndBuild below run, so later objects do not
    // land in this scene.
    try {
        it->second(*scene);
    } catch (const std::exception& e) {
        Log::Error("building scene " + name + " failed: " + e.what());
    }
    s.building.pop_back();
    Lifecycle::EndBuild();
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Checked before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    // The preload is finished before the old scenes go and before the builder runs. For an
    // asynchronous load this is a second Begin, which ScenePreload allows for.
    if (ScenePreload* preload = PreloadOf(name)) {
        preload->Begin();
        preload->Complete();
    }
    auto& s = S();
    if (mode == LoadSceneMode::Single) {
        KeepRootsExemptFromUnloading();
        while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
    }
    Scene* scene = Build(name);
    // CreateScene has already filled an empty active slot; setting it again makes a single-mode
    // load end with its own scene active even if the builder chose another.
    if (mode == LoadSceneMode::Single || !s.active) s.active = scene;
    sceneLoaded.Invoke(*scene, mode);
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Load;
    op->scene_ = name;
    op->mode_ = mode;
    op->requestFrame_ = Time::frameCount();
    if (ScenePreload* preload = PreloadOf(name)) preload->Begin();
    S().operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto& s = S();
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Unload;
    op->scene_ = name;
    op->requestFrame_ = Time::frameCount();
    // A pending load is looked for first, so with a scene of the same name already loaded, the
    // request still cancels the load. The unload is queued behind it, and the load's completed
    // signal is raised first.
    for (auto& pending : s.operations) {
        if (pending->kind_ == AsyncOperation::Kind::Load && pending->scene_ == name && !pending->done_) {
            pending->canceled_ = true;  // still loading: it will never activate
            s.operations.push_back(op);
            return op;
        }
    }
    if (!GetSceneByName(name)) return nullptr;
    s.operations.push_back(op);
    return op;
}

void SceneManager::AdvanceOperations() {
    auto& s = S();
    if (s.operations.empty()) return;
    // The copy also holds a reference to each operation while its handlers run.
    auto ops = s.operations;  // completion handlers may start new operations
    for (auto& op : ops) {
        if (op->done_) continue;
        if (op->kind_ == AsyncOperation::Kind::Load) {
            if (op->canceled_) {
                op->done_ = true;
                op->completed.Invoke(*op);
                continue;
            }
            const long long elapsed = Time::frameCount() - op->requestFrame_;
            // A load asked for in this very frame waits for a later one, so its caller has time to
            // add handlers or clear allowSceneActivation.
            if (elapsed <= 0) continue;
            auto frames = s.loadFrames.find(op->scene_);
            const long long needed = frames == s.loadFrames.end() ? 1 : frames->second;
            ScenePreload* preload = PreloadOf(op->scene_);
            const float advanced = preload ? preload->Advance() : 1.0f;
            const float prepared = advanced >= 0 ? std::min(advanced, 1.0f) : 0.0f;  // NaN: not yet
            const float loaded = static_cast<float>(std::min(elapsed, needed)) / static_cast<float>(needed);
            // The slower of the two shares counts. With 4 frames needed, 2 elapsed and a preload
            // at 0.25, this is 0.9 * min(0.5, 0.25) = 0.225; without a preload it would be 0.45.
            op->progress_ = 0.9f * std::min(loaded, prepared);
            if (elapsed < needed || prepared < 1 || !op->allowSceneActivation) continue;
            LoadScene(op->scene_, op->mode_);
            op->progress_ = 1.0f;
        } else {
            // The scene may have gone since the request, or never have been built because its load
            // was canceled; the operation then completes all the same.
            if (Scene* scene = GetSceneByName(op->scene_)) UnloadNow(scene);
            op->progress_ = 1.0f;
        }
        op->done_ = true;
        op->completed.Invoke(*op);
    }
    // Operations added by handlers during the loop are not done yet, so they stay for the next
    // call.
    std::erase_if(s.operations, [](auto& op) { return op->done_; });
}

void SceneManager::UnloadNow(Scene* scene) {
    auto& s = S();
    auto roots = scene->GetRootGameObjects();
    // Walks a copy of the root list backwards, newest root first, so changes to roots_ during
    // destruction do not disturb the loop.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Lifecycle::DestroyNow(*it);
    scene->loaded_ = false;
    // Copied before the erase below frees the scene that holds it.
    std::string name = scene->name_;
    std::erase_if(s.scenes, [scene](auto& p) { return p.get() == scene; });
    // The oldest remaining scene takes over, so active does not keep pointing at the freed one.
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    sceneUnloaded.Invoke(name);
}

Scene* SceneManager::GetActiveScene() { return S().active; }

// Only compares pointers, so null, the persistent scene or a scene already unloaded gives false
// without being dereferenced.
bool SceneManager::SetActiveScene(Scene* scene) {
    auto& s = S();
    for (auto& p : s.scenes)
        if (p.get() == scene) {
            s.active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // Names need not be unique, as an additive load may repeat one; the scene created first wins.
    for (auto& p : S().scenes)
        if (p->name_ == name) return p.get();
    return nullptr;
}

bool SceneManager::IsLoading(const std::string& name) {
    for (auto& op : S().operations)
        if (op->kind_ == AsyncOperation::Kind::Load && op->scene_ == name && !op->done_ && !op->canceled_)
            return true;
    return false;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& s = S();
    if (index < 0 || index >= static_cast<int>(s.scenes.size())) return nullptr;
    return s.scenes[index].get();
}

Scene* SceneManager::persistentScene() {
    auto& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->name_ = "DontDestroyOnLoad";
        s.persistent->handle_ = ++s.lastHandle;
        s.persistent->loaded_ = true;
    }
    return s.persistent.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    if (root->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + root->name());
        return;
    }
    Scene* from = root->scene();
    Scene* to = persistentScene();
    if (from == to) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    // Ownership is taken out before the slot is erased; erasing first would destroy the object.
    auto owned = std::move(*it);
    roots.erase(it);
    root->scene_ = to;
    to->roots_.push_back(std::move(owned));
}

std::vector<GameObject*> SceneManager::AllRootGameObjects() {
    std::vector<GameObject*> roots;
    for (auto& scene : S().scenes) {
        if (!scene->loaded_) continue;
        for (auto& r : scene->roots_) roots.push_back(r.get());
    }
    if (S().persistent)
        for (auto& r : S().persistent->roots_) roots.push_back(r.get());
    return roots;
}

void SceneManager::Reset() {
    auto& s = S();
    // Pending operations are dropped before the scenes go, without raising their completed
    // signals.
    s.operations.clear();
    while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
    if (s.persistent) {
        auto roots = s.persistent->GetRootGameObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) Lifecycle::DestroyNow(*it);
        s.persistent.reset();
    }
    s.builders.clear();
    s.loadFrames.clear();
    s.preloads.clear();
    s.active = nullptr;
    s.building.clear();
    // Cleared last, so listeners still hear sceneUnloaded for the scenes unloaded above.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
}

}  // namespace engine
