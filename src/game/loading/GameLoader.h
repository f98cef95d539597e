#pragma once
// The loading scene's decision: the game scene is shown once all four gates are open (the scene loaded and
// held, the saved shared variables loaded, the ad networks started, the app-open ad tried), by whichever
// gate opens last, exactly once. Sets the frame rate to 60 when it is created.
#include "core/Component.h"
#include "core/Object.h"
#include "game/loading/SceneLoading.h"

namespace Game {

class GameLoader : public engine::Component {
public:
    bool isSceneReady = false;
    bool isSceneShowed = false;
    bool localDataReady = false;
    bool doneTryInitAd = false;
    bool doneTryAppOpen = false;
    engine::Handle<SceneLoading> sceneLoading;  // editor

    // Gate handlers; each but OnSceneShowed then decides.
    void OnSceneReady();
    void OnSceneShowed();
    void OnLocalDataLoaded();
    void OnDoneTryInitAd();
    void OnDoneTryAppOpen();

protected:
    void Awake() override;

private:
    void Decide();
};

}  // namespace Game
