#pragma once
// The game scene's pictures and sounds, made while the loading scene shows: the items', the mascot's and
// the heads-up display's art and the sound catalogue's samples on worker threads; the celebrations' words
// (text is rasterised on the main thread only) and the clips on the main thread, which registers the
// lot in Resources, where the scene's builder finds them. What is not there when the scene is built (a
// step that failed) is made by the builder, as a direct start without the job would.
//
//   engine::SceneManager::SetPreload(SceneConst::GamePlayScene, GameAssets::Job());
#include <memory>

#include "game/loading/AssetJob.h"

namespace Game {

class GameAssets {
public:
    static std::shared_ptr<AssetJob> Job(AssetJob::Polling polling = AssetJob::Polling::WaitWhenHeadless);
    // The plan the job follows (main thread): reads the item settings, then lists the steps.
    static AssetJob::Plan Plan();
};

}  // namespace Game
