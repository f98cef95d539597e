#pragma once
// Pointer and key state of the current frame. The left mouse button is touch 0 (finger id 0) while it
// is held; screen touches are further touches with finger ids from 1. Positions are pixels of the
// logical screen with (0, 0) at the bottom-left.
//
// Phases follow the frame: Began in the frame a press arrives, Moved or Stationary while held, Ended in
// the frame it lifts (the touch is gone the frame after). A press and release that arrive within one
// frame are spread over two frames, so no press is lost. Main thread only.
#include <cstdint>
#include <vector>

#include "core/Engine.h"
#include "core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

class Input {
public:
    static int touchCount();
    // Touches in the order they began. An index out of range gives a default touch (logged).
    static Touch GetTouch(int index);

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Platform and simulator side: events that take effect at the start of the next frame.
    // Pointer 0 is the mouse's left button; pointers from 1 are fingers. Buttons 1 and 2 have no touch.
    static void PointerDown(int pointer, Vector2 position);
    static void PointerMove(int pointer, Vector2 position);
    static void PointerUp(int pointer, Vector2 position);
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down);
    static void Key(KeyCode key, bool down);
    // As above, at the start of frame `frame` (Time::frameCount() of that frame).
    static void PointerDownAt(long long frame, int pointer, Vector2 position);
    static void PointerMoveAt(long long frame, int pointer, Vector2 position);
    static void PointerUpAt(long long frame, int pointer, Vector2 position);
    static void KeyAt(long long frame, KeyCode key, bool down);
    // Lifts every held pointer (focus lost): touches end with Canceled.
    static void CancelAll();

    // Applies the events due this frame. Called by the subsystem's PollEvents.
    static void NewFrame();
    static Subsystem& subsystem();
    static void Reset();
};

}  // namespace engine
