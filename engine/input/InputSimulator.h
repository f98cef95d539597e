#pragma once
// Scripted pointer and key input for tests: each call takes effect at the start of a given frame
// (Time::frameCount() during that frame), or of the next frame by default. Finger 0 is the mouse's
// left button; fingers from 1 are screen touches. Needs Input's subsystem installed (the platform's
// Install does it). Main thread only.
#include "core/Math.h"
#include "input/Input.h"

namespace engine {

class InputSimulator {
public:
    static constexpr long long kNextFrame = -1;

    void Press(Vector2 screen, int finger = 0, long long frame = kNextFrame);
    void Move(Vector2 screen, int finger = 0, long long frame = kNextFrame);
    void Release(Vector2 screen, int finger = 0, long long frame = kNextFrame);
    // Press in the next frame (or `frame`) and release in the one after.
    void Tap(Vector2 screen, int finger = 0, long long frame = kNextFrame);
    // Press at `from`, then a straight move over `frames` frames to `to`, then release one frame later.
    void Drag(Vector2 from, Vector2 to, int frames, int finger = 0, long long frame = kNextFrame);
    void KeyDown(KeyCode key, long long frame = kNextFrame);
    void KeyUp(KeyCode key, long long frame = kNextFrame);
    // Down in the next frame (or `frame`), up in the one after.
    void KeyPress(KeyCode key, long long frame = kNextFrame);

private:
    static long long Resolve(long long frame);
};

}  // namespace engine
