/*
 * Runs one overlay at a time, from Open through the per-frame Update to one of two endings: Finish
 * reports to the opener, Close discards the callback.
 */
#include "common/Overlay.h"

#include "core/Engine.h"
#include "input/Input.h"

namespace sdk {

Overlay& Overlay::Get() {
    static Overlay overlay;
    return overlay;
}

bool Overlay::Open(std::string detail, std::function<void()> onClosed) {
    if (open_) return false;
    open_ = true;
    shown_ = 0;
    // Forgets earlier presses, so releasing the press that opened the overlay does not close it.
    pressed_ = false;
    detail_ = std::move(detail);
    onClosed_ = std::move(onClosed);
    engine::Engine::SetFrozen(true);
    return true;
}

void Overlay::Skip() {
    if (open_) Finish();
}

void Overlay::Update(float realDeltaTime) {
    if (!open_) return;
    // A click skips: a press made while the overlay is up, closed on its release, so that neither half
    // reaches the game.
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const auto phase = engine::Input::GetTouch(i).phase;
        if (phase == engine::TouchPhase::Began) pressed_ = true;
        if (pressed_ && (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled)) {
            Finish();
            return;
        }
    }
    shown_ += realDeltaTime;
    // The tolerance absorbs rounding: 150 frames of 0.02f add up to slightly under 3.
    if (shown_ >= kSeconds - 1e-6) Finish();
}

void Overlay::Close() {
    if (!open_) return;
    open_ = false;
    onClosed_ = nullptr;
    engine::Engine::SetFrozen(false);
}

void Overlay::Finish() {
    // Moved out and called last, so the callback finds the overlay closed and may open another.
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    open_ = false;
    engine::Engine::SetFrozen(false);
    if (onClosed) onClosed();
}

}  // namespace sdk
