#pragma once
// Loads the game scene in the background as a single scene (it replaces the loading scene), holds it at
// 90 %, tells `onSceneReady` once it is held, and lets it activate on ShowScene. Its bar follows the load.
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"
#include "core/Scene.h"
#include "kelbo/tessary/ResponseEvent.h"
#include "kelbo/ui/Progress.h"

namespace Game {

class SceneLoading : public engine::Component {
public:
    // Editor fields.
    std::string sceneToLoad;
    Kelbo::ResponseEvent<> onSceneReady;   // once, when the load is held at 90 %
    Kelbo::ResponseEvent<> onSceneShowed;  // when activation is asked for
    engine::Handle<Kelbo::Progress> progress;

    std::shared_ptr<engine::AsyncOperation> asyncOperation;

    // Tells `onSceneShowed` (so the decision is not taken again), then lets the held scene activate.
    void ShowScene();

protected:
    void Start() override;

private:
    engine::Routine LoadInBackground();
    void SetBar(float value);
};

}  // namespace Game
