#pragma once
// The persistent host: one object "DDOL", made on first use and kept across scene loads, that relays the
// application's pause, quit and per-frame notifications, and parents other persistent objects.
// Subscribers add and remove themselves on the public lists (comparable callbacks):
//
//   WUXLib::DDOL::Instance()->OnAppPauseE += {this, &DataManager::OnPause};
//
// A subscriber that throws is logged and the others still run, so one failing saver cannot stop the rest.
// Main thread only; the relays run inside the engine's pause and quit notifications.
#include "core/Component.h"
#include "core/Object.h"
#include "wuxlib/common/Callback.h"

namespace WUXLib {

class DDOL : public engine::Component {
public:
    // Creates the host when it does not exist yet; never null.
    static DDOL* Instance();
    // Nothing: reaching it through Instance() creates the host.
    void Preload() {}

    MulticastCallback<bool> OnAppPauseE;  // true when going to the background
    MulticastCallback<> OnAppQuitE;
    MulticastCallback<> OnUpdateE;

protected:
    void OnApplicationPause(bool paused) override { OnAppPauseE.InvokeEach("OnAppPauseE", paused); }
    void OnApplicationQuit() override { OnAppQuitE.InvokeEach("OnAppQuitE"); }
    void Update() override { OnUpdateE.Invoke(); }

private:
    static void Setup();
    static inline engine::Handle<DDOL> _instance;
};

}  // namespace WUXLib
