/*
 * Four handlers each set a flag and call Decide, which does nothing until all four are set, so the
 * gates may open in any order.
 */
#include "game/loading/GameLoader.h"

#include "core/Application.h"

namespace Game {

void GameLoader::Awake() { engine::Application::SetTargetFrameRate(60); }

void GameLoader::OnSceneReady() {
    isSceneReady = true;
    Decide();
}

// Needs no Decide: the flag only stops later gate reports from showing the scene again.
void GameLoader::OnSceneShowed() { isSceneShowed = true; }

void GameLoader::OnLocalDataLoaded() {
    localDataReady = true;
    Decide();
}

void GameLoader::OnDoneTryInitAd() {
    doneTryInitAd = true;
    Decide();
}

void GameLoader::OnDoneTryAppOpen() {
    doneTryAppOpen = true;
    Decide();
}

void GameLoader::Decide() {
    if (isSceneShowed || !isSceneReady || !localDataReady || !doneTryInitAd || !doneTryAppOpen) return;
    if (SceneLoading* loading = sceneLoading.Get()) loading->ShowScene();
}

}  // namespace Game
