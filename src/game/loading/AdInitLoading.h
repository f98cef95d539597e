#pragma once
// The gate that waits for the ad networks: open once the ad manager reports that every network has started,
// or at once when there is no ad manager. A network that never reports its start would hold the player here
// for ever, so the gate also opens after kMaxWaitSeconds (logged); the ad manager's own start-up goes on,
// and the ad objects start loading whenever it completes.
#include "core/Component.h"
#include "kelbo/tessary/ResponseEvent.h"

namespace Game {

class AdInitLoading : public engine::Component {
public:
    // Long enough for a slow but working start on a poor connection (a start takes a few frames on the
    // desktop, a second or two on a phone), short enough that a new player is not kept from the game.
    static constexpr float kMaxWaitSeconds = 10;

    bool waiting = false;
    Kelbo::ResponseEvent<> eventDoneTry;  // editor

protected:
    void Start() override;
    void Update() override;

private:
    static bool NetworksStarted();
    void Open();
    float _waited = 0;
};

}  // namespace Game
