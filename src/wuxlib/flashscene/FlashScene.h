#pragma once
// The flash overlay: a full-screen image that fades in over `time` seconds, calls back when the screen is
// covered (where a caller changes what is shown), and fades out again over `time`. Made on first use of
// Instance() from the template "Flash scene", as a copy under the persistent host DDOL, on the canvas
// layer and order of "Load scene settings"; it follows the main camera of every scene the transition
// manager reports loaded. Fades run on scaled time through the tween facade. Engine::Shutdown drops the
// subscribers of OnLoadComplete. Main thread only.
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "core/StaticServices.h"
#include "wuxlib/common/Callback.h"

namespace engine {
class Image;
}

namespace WUXLib {

class FlashScene : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Flash scene";

    // Raised at the end of every flash.
    static inline MulticastCallback<> OnLoadComplete;

    // The overlay; made when there is none. Never null.
    static FlashScene* Instance();

    // Fades in (out-sine) over `time`, then onFadeIn; fades out (in-sine) over `time`, then onComplete,
    // OnLoadComplete, and the image hides. Without the tween facade the flash cannot fade: its steps then
    // run at once, so callers waiting on them go on.
    void PlayFlash(float time = 1, Callback<> onFadeIn = nullptr, Callback<> onComplete = nullptr);

    // The full-screen image, set on the template.
    engine::Handle<engine::Image> image;

private:
    static void Setup();
    static void PointCanvasAtMainCamera(const std::string& sceneName);
    void FadeOut(float time, Callback<> onComplete);
    void Finish(const Callback<>& onComplete);

    static inline engine::Handle<FlashScene> _instance;
    static inline const bool resetRegistered_ =
        engine::StaticServices::Register("WUXLib::FlashScene", [] { OnLoadComplete.Clear(); });
};

}  // namespace WUXLib
