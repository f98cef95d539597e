#pragma once
// Base of the panels opened over the game as scenes of their own: closing the panel's scene, once however
// many ways (a button, the round's end, an ad callback) ask for it. The panel is destroyed with its scene,
// and its routines and tasks end with it. Main thread only.
#include <string>

#include "core/Component.h"
#include "core/Task.h"

namespace Game {

class PanelController : public engine::Component {
protected:
    // Closes `sceneName` the first time it is called; later calls return at once.
    engine::Task<> CloseScene(const std::string& sceneName);

private:
    bool _closing = false;
};

}  // namespace Game
