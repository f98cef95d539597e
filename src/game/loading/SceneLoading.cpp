/*
 * Runs the load as a coroutine that polls once a frame and ends as soon as progress reaches 0.9.
 * The operation outlives it in asyncOperation, which ShowScene later uses to release the scene.
 */
#include "game/loading/SceneLoading.h"

#include "core/Log.h"
#include "core/Wait.h"

namespace Game {

void SceneLoading::Start() { StartCoroutine(LoadInBackground()); }

engine::Routine SceneLoading::LoadInBackground() {
    if (sceneToLoad.empty()) {
        engine::Log::Error(name() + ": no scene to load; the loading scene stays");
        co_return;
    }
    SetBar(0);
    asyncOperation = engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Single);
    if (!asyncOperation) co_return;  // not registered (logged)
    asyncOperation->allowSceneActivation = false;
    while (!asyncOperation->isDone()) {
        co_await engine::NextFrame();
        SetBar(asyncOperation->progress());
        // Returning right after the event keeps it to one call per run of the coroutine.
        if (asyncOperation->progress() >= 0.9f) {
            onSceneReady.Invoke();
            co_return;
        }
    }
}

void SceneLoading::ShowScene() {
    onSceneShowed.Invoke();
    // The operation is null when no load was started; the listeners above are still told.
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

void SceneLoading::SetBar(float value) {
    if (Kelbo::Progress* bar = progress.Get()) bar->Value(value);
}

}  // namespace Game
