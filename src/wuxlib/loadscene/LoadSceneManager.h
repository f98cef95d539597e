#pragma once
// The scene-transition manager: replaces the current scene by another, at once or behind a transition
// animation that covers the screen while the new scene loads in the background, and announces the stages
// of every change through static events.
//
// The events exist from the start of the run, so that services made before the manager (the audio player,
// the particle player) can subscribe when they are created. Only this manager raises them; the game's
// additive panels and the loading scene's held activation raise none. Subscribers run synchronously in the
// order they subscribed; one added during a raise is first called at the next raise, one removed during a
// raise is not called again in it.
//
// The manager is made on first use of Instance() from the template "Load scene canvas", as a copy under the
// persistent host DDOL, and lives for the run. Its animated change is a routine on the manager, so it
// survives the scene it leaves. Transition templates are template objects (engine::Prefab::templateObject)
// carrying an AnimLoadSceneBase; the manager keeps one copy per animation class. A template without a
// transition (or a missing default) is logged and the change runs without animation, raising the same
// events. Engine::Shutdown drops every subscription. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"
#include "core/StaticServices.h"
#include "wuxlib/common/Callback.h"
#include "wuxlib/loadscene/AnimLoadSceneBase.h"
#include "wuxlib/loadscene/LoadType.h"

namespace engine {
class GameObject;
}

namespace WUXLib {

class LoadSceneSettings;

class LoadSceneManager : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Load scene canvas";

    // Right before the current scene is replaced.
    static inline MulticastCallback<> BeforeExitScene;
    // Once per animated change, the first frame the load progress exceeds 0.5.
    static inline MulticastCallback<> OnLoadingScene;
    // Whenever a scene has been loaded (additive loads too), with its name, once the manager exists.
    static inline MulticastCallback<const std::string&> OnLoadSceneDone;
    // When the transition's closing animation has ended, with the scene's name.
    static inline MulticastCallback<const std::string&> OnSceneReady;

    // The manager; made when there is none. Never null.
    static LoadSceneManager* Instance();

    // Changes to `sceneName`. Default: BeforeExitScene, then the scene replaces the current one in the next
    // frame (onDone and LastScene untouched). LoadSceneAnim: behind the copy of `animTemplate` (none: the
    // default animation), calling onDone once the scene is loaded, before the animation uncovers it.
    void LoadScene(const std::string& sceneName, const engine::GameObject* animTemplate = nullptr,
                   Callback<> onDone = nullptr, LoadType loadSceneType = LoadType::LoadSceneAnim);
    // The name of the active scene; empty when there is none.
    std::string CurrentScene() const;
    // Destroys every transition copy but the default one.
    void RemoveAllAnimObj();
    // Nothing: reaching it through Instance() creates the manager.
    void Preload() {}

    // The scene that was active when the last animated change started; empty at first.
    std::string LastScene;

    LoadSceneSettings* setting = nullptr;
    AnimLoadSceneBase* AnimDefault() const { return animDefault.Get(); }
    size_t AnimCount() const { return listAnim.size(); }

protected:
    void OnDestroy() override;

private:
    static void Setup();
    void LoadSceneDefault(const std::string& sceneName);
    engine::Routine LoadSceneAnimIE(std::string sceneName, engine::Handle<AnimLoadSceneBase> anim,
                                    Callback<> onDone);
    AnimLoadSceneBase* GetAnim(const engine::GameObject* animTemplate);
    AnimLoadSceneBase* SpawnAnim(const engine::GameObject* animTemplate);
    void SettingCanvas();
    // Textures, sprites and clips are shared by reference count and go with their last user, and there is
    // no collector to run: nothing is left for a scene change to free.
    void FreeRAM() {}
    void OnSceneLoaded(const std::string& sceneName);

    static inline engine::Handle<LoadSceneManager> _instance;
    static inline const bool resetRegistered_ =
        engine::StaticServices::Register("WUXLib::LoadSceneManager", [] {
            BeforeExitScene.Clear();
            OnLoadingScene.Clear();
            OnLoadSceneDone.Clear();
            OnSceneReady.Clear();
        });
    engine::Handle<AnimLoadSceneBase> animDefault;
    std::vector<engine::Handle<AnimLoadSceneBase>> listAnim;
    uint64_t sceneLoadedId = 0;  // our listener on the engine's scene-loaded signal
};

}  // namespace WUXLib
