/*
 * Turns queued input events into pointer, button and key state that holds still for a whole frame.
 * The platform and simulator calls only append to the queue; NewFrame clears the last frame's
 * edges, applies the events that are due and then settles the touch phases. Apply refuses a second
 * edge of the same pointer, button or key within a frame, and NewFrame carries that event and
 * those behind it over. All of it lives in one State, which the getters read and Reset replaces.
 */
#include "input/Input.h"
#include "core/Log.h"
#include "core/StaticServices.h"
#include "core/Time.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

enum class Kind { Down, Move, Up, Hover, Button, Key, Cancel };

struct Event {
    long long frame;  // 0: the next frame
    Kind kind;
    int id;  // pointer, button or key
    Vector2 position;
    bool down;
};

struct Pointer {
    int id;
    Vector2 position, previous;
    TouchPhase phase;
    // Set when the pointer begins, ends or is cancelled; a further press or release then has to
    // wait for the next frame.
    bool edgeThisFrame;
};

struct State {
    std::vector<Event> queue;
    std::vector<Pointer> pointers;  // in the order they began
    Vector2 mouse;
    // The first array lasts while the button is held; the other three cover one frame. The edge
    // array records a change in either direction, which is what Apply checks before allowing
    // another.
    std::array<bool, 3> button{}, buttonDown{}, buttonUp{}, buttonEdge{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> key{}, keyDown{}, keyUp{}, keyEdge{};
};

// Built on first use, so it does not depend on the initialization order of other source files.
State& S() {
    static State s;
    return s;
}

// The result points into the vector, so it is good only until a pointer is added or erased.
Pointer* Find(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

bool ValidButton(int b) { return b >= 0 && b < 3; }

// Applies one event; false when it would be a second edge of its pointer, button or key in this frame.
bool Apply(const Event& e) {
    auto& s = S();
    switch (e.kind) {
        case Kind::Down: {
            // Pointer 0 and mouse button 0 share one state, so an edge that came through
            // MouseButton also holds back this press.
            if (e.id == 0 && s.buttonEdge[0]) return false;
            Pointer* p = Find(e.id);
            if (p && p->edgeThisFrame) return false;
            if (p && p->phase != TouchPhase::Ended && p->phase != TouchPhase::Canceled)
                return true;  // already held
            if (p) std::erase_if(s.pointers, [&](const Pointer& q) { return q.id == e.id; });
            // Added at the end, which keeps the touches in the order they began.
            s.pointers.push_back({e.id, e.position, e.position, TouchPhase::Began, true});
            if (e.id == 0) {
                s.mouse = e.position;
                s.button[0] = s.buttonDown[0] = s.buttonEdge[0] = true;
            }
            return true;
        }
        case Kind::Move:
            if (Pointer* p = Find(e.id);
                p && p->phase != TouchPhase::Ended && p->phase != TouchPhase::Canceled)
                p->position = e.position;
            // The mouse position follows pointer 0 even when it is not held.
            if (e.id == 0) s.mouse = e.position;
            return true;
        case Kind::Up: {
            Pointer* p = Find(e.id);
            // A release without a held pointer counts as handled. This covers the one that arrives
            // after CancelAll has already ended the touch.
            if (!p || p->phase == TouchPhase::Ended || p->phase == TouchPhase::Canceled) return true;
            if (p->edgeThisFrame) return false;
            p->position = e.position;
            p->phase = TouchPhase::Ended;
            p->edgeThisFrame = true;
            if (e.id == 0) {
                s.mouse = e.position;
                s.button[0] = false;
                s.buttonUp[0] = s.buttonEdge[0] = true;
            }
            return true;
        }
        case Kind::Hover:
            s.mouse = e.position;
            return true;
        case Kind::Button: {
            if (!ValidButton(e.id)) return true;
            if (s.buttonEdge[static_cast<size_t>(e.id)]) return false;
            // A repeated down, such as keyboard auto-repeat would send for a key below, changes
            // nothing and raises no new edge.
            if (s.button[static_cast<size_t>(e.id)] == e.down) return true;
            s.button[static_cast<size_t>(e.id)] = e.down;
            (e.down ? s.buttonDown : s.buttonUp)[static_cast<size_t>(e.id)] = true;
            s.buttonEdge[static_cast<size_t>(e.id)] = true;
            return true;
        }
        case Kind::Key: {
            const auto k = static_cast<size_t>(e.id);
            // Index 0 is KeyCode::None. A negative id becomes a huge number in the cast, so the
            // upper test rejects it too.
            if (k == 0 || k >= s.key.size()) return true;
            if (s.keyEdge[k]) return false;
            if (s.key[k] == e.down) return true;
            s.key[k] = e.down;
            (e.down ? s.keyDown : s.keyUp)[k] = true;
            s.keyEdge[k] = true;
            return true;
        }
        case Kind::Cancel:
            // A cancel never waits: it also ends a pointer that began in this same frame. Keys
            // keep their state.
            for (auto& p : s.pointers) {
                if (p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled) continue;
                p.phase = TouchPhase::Canceled;
                p.edgeThisFrame = true;
            }
            // Buttons let go without an up edge: what only a focus change ended is not a release.
            s.button = {};
            return true;
    }
    return true;
}

void Queue(Event e) { S().queue.push_back(e); }

class InputSubsystem final : public Subsystem {
public:
    InputSubsystem() : Subsystem(FrameStep::Input) {}
    void PollEvents() override { Input::NewFrame(); }
    void Shutdown() override { Input::Reset(); }
};

}  // namespace

void Input::NewFrame() {
    auto& s = S();
    // Touches that ended were visible for one full frame and go now, before new events, so a new
    // press with the same id starts a fresh touch.
    std::erase_if(s.pointers, [](const Pointer& p) {
        return p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
    });
    // Must run before the events: the distance moved in this frame is measured from here, and a
    // leftover edge mark would hold back a release.
    for (auto& p : s.pointers) p.previous = p.position, p.edgeThisFrame = false;
    s.buttonDown = s.buttonUp = s.buttonEdge = {};
    s.keyDown = s.keyUp = s.keyEdge = {};

    const long long now = Time::frameCount();
    std::vector<Event> later;
    bool blocked = false;
    // Events due in the same frame apply in the order they were queued. For a press and release
    // queued together, the press applies and sets its edge, the release is refused and waits, and
    // the next frame applies it as Ended.
    for (const Event& e : s.queue) {
        // Events of a later frame wait; once one event waits for the next frame, all after it do too.
        if (blocked || e.frame > now) {
            later.push_back(e);
            continue;
        }
        if (!Apply(e)) {
            blocked = true;
            later.push_back(e);
        }
    }
    // Events that were due but held back become frame 0, so they are due at the next call whatever
    // the frame count is then.
    for (auto& e : later)
        if (e.frame <= now) e.frame = 0;
    s.queue = std::move(later);

    // A pointer with an edge keeps Began, Ended or Canceled. The others compare with the start of
    // the frame, so a move away and back within one frame counts as Stationary.
    for (auto& p : s.pointers)
        if (!p.edgeThisFrame) p.phase = p.position == p.previous ? TouchPhase::Stationary : TouchPhase::Moved;
}

int Input::touchCount() { return static_cast<int>(S().pointers.size()); }

Touch Input::GetTouch(int index) {
    auto& ps = S().pointers;
    if (index < 0 || index >= static_cast<int>(ps.size())) {
        Log::Error("GetTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(ps.size()) + " touches)");
        return {};
    }
    const Pointer& p = ps[static_cast<size_t>(index)];
    Touch t;
    t.fingerId = p.id;
    t.position = p.position;
    // A move applied in the same frame as the press shifts the position but is not reported as a
    // delta. Later, going from (10, 10) to (14, 10) gives (4, 0).
    t.deltaPosition = p.phase == TouchPhase::Began ? Vector2{} : p.position - p.previous;
    t.phase = p.phase;
    return t;
}

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().buttonDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().button[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().buttonUp[static_cast<size_t>(b)]; }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }

// KeyCode::None passes the range test but reads false, because Apply never sets index 0.
bool Input::GetKeyDown(KeyCode k) { return k < KeyCode::Count && S().keyDown[static_cast<size_t>(k)]; }
bool Input::GetKey(KeyCode k) { return k < KeyCode::Count && S().key[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return k < KeyCode::Count && S().keyUp[static_cast<size_t>(k)]; }

// Frame 0 is never ahead of the frame count, so these events are due at the next NewFrame.
void Input::PointerDown(int pointer, Vector2 p) { Queue({0, Kind::Down, pointer, p, true}); }
void Input::PointerMove(int pointer, Vector2 p) { Queue({0, Kind::Move, pointer, p, false}); }
void Input::PointerUp(int pointer, Vector2 p) { Queue({0, Kind::Up, pointer, p, false}); }
void Input::MouseMove(Vector2 p) { Queue({0, Kind::Hover, 0, p, false}); }
void Input::MouseButton(int button, bool down) { Queue({0, Kind::Button, button, {}, down}); }
void Input::Key(KeyCode key, bool down) { Queue({0, Kind::Key, static_cast<int>(key), {}, down}); }
// A frame that has already passed is not dropped; the event applies at the next NewFrame.
void Input::PointerDownAt(long long f, int pointer, Vector2 p) { Queue({f, Kind::Down, pointer, p, true}); }
void Input::PointerMoveAt(long long f, int pointer, Vector2 p) { Queue({f, Kind::Move, pointer, p, false}); }
void Input::PointerUpAt(long long f, int pointer, Vector2 p) { Queue({f, Kind::Up, pointer, p, false}); }
void Input::KeyAt(long long f, KeyCode key, bool down) {
    Queue({f, Kind::Key, static_cast<int>(key), {}, down});
}
void Input::CancelAll() { Queue({0, Kind::Cancel, 0, {}, false}); }

Subsystem& Input::subsystem() {
    static InputSubsystem s;
    return s;
}

// Also discards queued events, including those scheduled for later frames.
void Input::Reset() { S() = State{}; }

namespace {
// The constant exists for its initializer, which registers Reset during static initialization.
const bool kResetRegistered = StaticServices::Register("engine::Input", &Input::Reset);
}

}  // namespace engine
