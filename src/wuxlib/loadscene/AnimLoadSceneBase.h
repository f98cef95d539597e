#pragma once
// Base of scene-transition animations. LoadSceneManager keeps one inactive copy per animation class under
// its own persistent object and drives it through a change: BeforeLoad covers the screen, StartLoad and
// UpdateLoad accompany the background load, EndLoad uncovers the new scene. Showing and hiding its own
// object is the animation's business. Main thread only.
#include <string>

#include "core/Component.h"
#include "wuxlib/common/Callback.h"

namespace WUXLib {

class AnimLoadSceneBase : public engine::Component {
public:
    // Covers the screen, then calls `onComplete`; by default at once.
    virtual void BeforeLoad(const std::string& sceneName, Callback<> onComplete);
    // The background load is about to start.
    virtual void StartLoad(const std::string& sceneName) = 0;
    // Every frame of the load, with its progress (0..1).
    virtual void UpdateLoad(float progress);
    // The new scene is loaded: uncover it, then call `onComplete`.
    virtual void EndLoad(const std::string& sceneName, Callback<> onComplete = nullptr) = 0;

    // Deactivates the animation's object (a copy waits hidden until used).
    void SetupDefault();
};

}  // namespace WUXLib
