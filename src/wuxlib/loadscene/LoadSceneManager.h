#pragma once
// The stages of a scene change made by the scene-transition manager, announced through static events
// that exist from the start of the run, so that services made before the manager (the audio player, the
// particle player) can subscribe when they are created. Only the transition manager raises them; the
// game's additive panels and the loading scene's held activation raise none.
// Engine::Shutdown drops every subscription.
//
// Subscribers run synchronously in the order they subscribed; one added during a raise is first called
// at the next raise. Main thread only.
#include <string>

#include "core/StaticServices.h"

#include "wuxlib/common/Callback.h"

namespace WUXLib {

class LoadSceneManager {
public:
    // Right before the current scene is replaced.
    static inline MulticastCallback<> BeforeExitScene;
    // Once per animated change, the first frame the load progress exceeds 0.5.
    static inline MulticastCallback<> OnLoadingScene;
    // Whenever a scene has been loaded (additive loads too), with its name.
    static inline MulticastCallback<const std::string&> OnLoadSceneDone;
    // When the transition's closing animation has ended, with the scene's name.
    static inline MulticastCallback<const std::string&> OnSceneReady;

private:
    static inline const bool resetRegistered_ =
        engine::StaticServices::Register("WUXLib::LoadSceneManager", [] {
            BeforeExitScene.Clear();
            OnLoadingScene.Clear();
            OnLoadSceneDone.Clear();
            OnSceneReady.Clear();
        });
};

}  // namespace WUXLib
