#pragma once
// The gate that counts sessions and, from the second session on, waits up to `waitTotalDuration` seconds
// for the app-open ad to load, shows it, and opens when it has gone. In the first session, or with ads
// disabled, it opens as soon as the saved data is loaded. An app-open ad already loaded when the wait begins
// is shown at once; a load report acts only while the gate is waiting for an app-open ad, so nothing is
// shown before the session is counted or after the wait has run out.
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "kelbo/ads/AdResult.h"
#include "kelbo/ads/TAdAppOpen.h"
#include "kelbo/tessary/ResponseEvent.h"
#include "kelbo/tessary/Tessary.h"
#include "kelbo/ui/Progress.h"

namespace Game {

class AppOpenLoading : public engine::Component {
public:
    // Editor fields.
    Kelbo::BoolReference refAdDisabled;
    Kelbo::IntReference refSessionCount;  // a persisted int
    float waitTotalDuration = 5;
    Kelbo::ResponseEvent<> eventDoneTry;
    engine::Handle<Kelbo::Progress> progress;
    std::string placement = "game-loading";

    float waitedDuration = 0;
    bool waiting = false;

    // The saved data is loaded: counts this session and decides whether to wait.
    void OnLocalDataLoaded();
    // A load report of an ad object (bound to the load-result event); only the app-open's success counts.
    void OnAppOpenLoaded(const Kelbo::AdResult& result);
    // The app-open show's report.
    void OnAppOpenAdShowed(const Kelbo::AdResult& result);

protected:
    void Start() override { SetBar(0); }
    void Update() override;

private:
    static Kelbo::TAdAppOpen* AppOpen();
    void ShowAppOpen(Kelbo::TAdAppOpen& appOpen);
    void Open();
    void SetBar(float value);
};

}  // namespace Game
