/*
 * Translates scripted gestures into frame-stamped events on Input's queue. It keeps no state of
 * its own: a gesture of several steps queues them all at once, and they take effect as
 * Input::NewFrame reaches their frames.
 */
#include "input/InputSimulator.h"

#include <algorithm>

#include "core/Time.h"

namespace engine {

// The current frame's events may already have been applied, so the default is the frame after it.
long long InputSimulator::Resolve(long long frame) {
    return frame == kNextFrame ? Time::frameCount() + 1 : frame;
}

void InputSimulator::Press(Vector2 p, int finger, long long frame) {
    Input::PointerDownAt(Resolve(frame), finger, p);
}
void InputSimulator::Move(Vector2 p, int finger, long long frame) {
    Input::PointerMoveAt(Resolve(frame), finger, p);
}
void InputSimulator::Release(Vector2 p, int finger, long long frame) {
    Input::PointerUpAt(Resolve(frame), finger, p);
}

void InputSimulator::Tap(Vector2 p, int finger, long long frame) {
    // Resolved once, so that both events count from the same frame.
    const long long f = Resolve(frame);
    Input::PointerDownAt(f, finger, p);
    Input::PointerUpAt(f + 1, finger, p);
}

void InputSimulator::Drag(Vector2 from, Vector2 to, int frames, int finger, long long frame) {
    const long long f = Resolve(frame);
    frames = std::max(1, frames);
    Input::PointerDownAt(f, finger, from);
    // The moves start one frame after the press. With f = 10 and 4 frames: press in 10, moves in
    // 11 to 14 at 1/4, 2/4, 3/4 and 4/4 of the way, release in 15.
    for (int i = 1; i <= frames; ++i)
        Input::PointerMoveAt(f + i, finger,
                             Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Input::PointerUpAt(f + frames + 1, finger, to);
}

void InputSimulator::KeyDown(KeyCode key, long long frame) { Input::KeyAt(Resolve(frame), key, true); }
void InputSimulator::KeyUp(KeyCode key, long long frame) { Input::KeyAt(Resolve(frame), key, false); }

void InputSimulator::KeyPress(KeyCode key, long long frame) {
    const long long f = Resolve(frame);
    Input::KeyAt(f, key, true);
    Input::KeyAt(f + 1, key, false);
}

}  // namespace engine
