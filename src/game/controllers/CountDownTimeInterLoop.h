#pragma once
// The countdown of play time that opens the timed tool offer: it runs down `countdownTime` seconds of
// scaled time, one frame at a time, and opens the scene "InterToolPanel" when nothing is left. Panels, the
// menu and an armed tool stop it and their closing resumes it where it stopped; the offer's closing resets
// it to the full period. The game manager relays the bus events to these four operations.
//
// Every start or resume takes one frame's time off at once, so one with no time left opens the offer in the
// same frame. The time left is not saved. Main thread only.
#include "core/Component.h"
#include "core/Routine.h"
#include "kelbo/tessary/Tessary.h"

namespace Game {

class CountDownTimeInterLoop : public engine::Component {
public:
    // Set in the scene: the period in seconds, a constant or a shared (remotely tuned) float.
    Kelbo::FloatReference countdownTime;

    // Seconds left; at or below 0 once the offer has been asked for, until a reset.
    float currentTime() const { return _currentTime; }
    bool isRunning() const;

    // Starts counting (again) from the time left.
    void StartCountdown();
    // Stops counting; the time left is kept.
    void StopCountdown();
    void ResumeCountdown() { StartCountdown(); }
    // Starts counting from the full period.
    void ResetCountdown();

protected:
    void Awake() override;

private:
    engine::Routine Countdown();
    void ShowInterPopUpLoop();

    float _currentTime = 0;
    engine::RoutineHandle countdownCoroutine;
};

}  // namespace Game
