#pragma once
// Analytics of rounds: "round_start" with the round's number, and "round_finish" with its number, duration,
// score, tools used and largest item, read from the shared variables at the moment of the call.
#include "kelbo/firebase/TTracking.h"
#include "kelbo/tessary/Tessary.h"

namespace Game {

class UserTracking : public Kelbo::TTracking {
public:
    // Editor fields: the game manager's round statistics.
    Kelbo::IntReference roundRef;
    Kelbo::IntReference durationRef;
    Kelbo::IntReference scoreRef;
    Kelbo::StringReference powerRef;
    Kelbo::IntReference maxItemRef;

    void LogRoundStart();
    void LogRoundFinish();
};

}  // namespace Game
