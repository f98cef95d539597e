/*
 * Drives a scene change from the request to the uncovered new scene. LoadScene picks the animation
 * copy and lets it cover the screen; the callback from BeforeLoad then starts LoadSceneAnimIE,
 * which loads in the background, reports progress once per frame and hands over to EndLoad.
 * Without an animation the same routine runs with an empty handle and skips the animation calls.
 * Separately, the engine's scene-loaded signal leads to OnSceneLoaded, which refreshes the canvas
 * and raises OnLoadSceneDone.
 */
#include "wuxlib/loadscene/LoadSceneManager.h"
#include "wuxlib/common/HostedTemplate.h"

#include <typeinfo>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/LoadSource.h"
#include "wuxlib/loadscene/LoadSceneSettings.h"

namespace WUXLib {

namespace {
// The class of transition a template carries; null when it carries none.
const std::type_info* TransitionClass(const engine::GameObject* animTemplate) {
    // typeid on the dereferenced pointer gives the class of the actual object, not
    // AnimLoadSceneBase, so two templates with the same animation class count as equal.
    const auto* anim = animTemplate ? animTemplate->GetComponent<AnimLoadSceneBase>() : nullptr;
    return anim ? &typeid(*anim) : nullptr;
}
}  // namespace

LoadSceneManager* LoadSceneManager::Instance() {
    if (!_instance.Get()) Setup();
    return _instance.Get();
}

void LoadSceneManager::Setup() {
    LoadSceneManager* manager = InstantiateHostedTemplate<LoadSceneManager>(
        TemplatePath, "carrying a LoadSceneManager: made a bare transition canvas",
        &BareCanvasWith<LoadSceneManager>);
    _instance = manager;
    manager->setting = LoadSource::LoadObject<LoadSceneSettings>(LoadSceneSettings::AssetName);
    // Missing settings are not fatal: SettingCanvas then leaves the canvas alone and the default
    // animation stays empty.
    if (!manager->setting)
        engine::Log::Error(std::string("No \"") + LoadSceneSettings::AssetName +
                           "\": transitions draw on the default layer and have no default animation");
    manager->SettingCanvas();
    // The default copy is held outside listAnim, so RemoveAllAnimObj leaves it alone and GetAnim
    // does not find it: a template of the same class gets a copy of its own.
    manager->animDefault =
        manager->SpawnAnim(manager->setting ? manager->setting->loadSceneAnimDefault : nullptr);
    engine::Handle<LoadSceneManager> self(manager);
    manager->sceneLoadedId =
        engine::SceneManager::sceneLoaded.Add([self](engine::Scene& scene, engine::LoadSceneMode) {
            if (self) self->OnSceneLoaded(scene.name());
        });
}

// The id stored by Setup takes the listener off the engine's signal, so that listeners do not pile
// up if another manager is made later.
void LoadSceneManager::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(sceneLoadedId); }

void LoadSceneManager::OnSceneLoaded(const std::string& sceneName) {
    SettingCanvas();  // the new scene brings its own main camera
    OnLoadSceneDone.InvokeEach("OnLoadSceneDone", sceneName);
}

void LoadSceneManager::LoadScene(const std::string& sceneName, const engine::GameObject* animTemplate,
                                 Callback<> onDone, LoadType loadSceneType) {
    FreeRAM();
    switch (loadSceneType) {
        case LoadType::Default:
            BeforeExitScene.InvokeEach("BeforeExitScene");
            LoadSceneDefault(sceneName);
            return;
        case LoadType::LoadSceneAnim: {
            // A template that carries no animation gives null here and does not fall back to the
            // default one.
            AnimLoadSceneBase* anim = animTemplate ? GetAnim(animTemplate) : animDefault.Get();
            if (!anim) {  // reported when the copy was made: change scene without a transition
                StartCoroutine(LoadSceneAnimIE(sceneName, nullptr, std::move(onDone)));
                return;
            }
            engine::Handle<LoadSceneManager> self(this);
            engine::Handle<AnimLoadSceneBase> animHandle(anim);
            // The load starts from the callback so that the old scene is not replaced before the
            // screen is covered. Covering may take many frames, so the lambda holds its own copy
            // of the name and handles that show whether the manager and the animation still exist.
            anim->BeforeLoad(sceneName, [self, animHandle, sceneName, onDone] {
                if (self) self->StartCoroutine(self->LoadSceneAnimIE(sceneName, animHandle, onDone));
            });
            return;
        }
    }
}

void LoadSceneManager::LoadSceneDefault(const std::string& sceneName) {
    // The engine replaces the scene at the start of the next frame, so a caller inside the old scene's
    // frame is not torn down under its own feet.
    engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}

// The name is taken by value because the routine goes on after LoadScene has returned; a reference
// to the caller's string could dangle after the first co_await.
engine::Routine LoadSceneManager::LoadSceneAnimIE(std::string sceneName,
                                                  engine::Handle<AnimLoadSceneBase> anim, Callback<> onDone) {
    if (anim) anim->StartLoad(sceneName);
    // Read before the load, while the old scene is still the active one. LastScene is assigned
    // only once the engine has accepted the load, so a refused name leaves it unchanged.
    const std::string leaving = CurrentScene();
    BeforeExitScene.InvokeEach("BeforeExitScene");
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    if (!load) co_return;  // not a scene of this build: the engine has said so
    LastScene = leaving;
    // Makes the halfway event fire once: with progress 0.3, 0.6 and 0.9 on successive frames it is
    // raised at 0.6 and not again at 0.9.
    bool halfWayArmed = true;
    while (!load->isDone()) {
        if (anim) anim->UpdateLoad(load->progress());
        if (halfWayArmed && load->progress() > 0.5f) {
            halfWayArmed = false;
            OnLoadingScene.InvokeEach("OnLoadingScene");
        }
        co_await engine::NextFrame();
    }
    onDone();
    // Holds its own copy of the name, since EndLoad may call it long after this routine has ended.
    auto ready = [sceneName] { OnSceneReady.InvokeEach("OnSceneReady", sceneName); };
    if (anim)
        anim->EndLoad(sceneName, ready);
    else
        ready();
}

std::string LoadSceneManager::CurrentScene() const {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

void LoadSceneManager::RemoveAllAnimObj() {
    for (auto& anim : listAnim)
        if (anim) engine::Object::Destroy(&anim->gameObject());
    listAnim.clear();
}

AnimLoadSceneBase* LoadSceneManager::GetAnim(const engine::GameObject* animTemplate) {
    // A template without an animation has no class to look for and falls through to SpawnAnim,
    // which logs the error and returns null; nothing is added to the list then. Handles of
    // destroyed copies read null and are passed over.
    if (const std::type_info* wanted = TransitionClass(animTemplate))
        for (auto& anim : listAnim)
            if (AnimLoadSceneBase* a = anim.Get(); a && typeid(*a) == *wanted) return a;
    AnimLoadSceneBase* made = SpawnAnim(animTemplate);
    if (made) listAnim.emplace_back(made);
    return made;
}

AnimLoadSceneBase* LoadSceneManager::SpawnAnim(const engine::GameObject* animTemplate) {
    engine::GameObject* copy = animTemplate ? engine::Instantiate(*animTemplate, &transform()) : nullptr;
    auto* anim = copy ? copy->GetComponent<AnimLoadSceneBase>() : nullptr;
    if (!anim) {
        engine::Log::Error("Cannot spawn anim " +
                           (animTemplate ? animTemplate->name() : std::string("(none)")));
        // A copy without an animation component would otherwise stay under the manager with
        // nothing referring to it.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    anim->SetupDefault();
    return anim;
}

void LoadSceneManager::SettingCanvas() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas && setting) setting->ApplyTo(*canvas);
}

}  // namespace WUXLib
