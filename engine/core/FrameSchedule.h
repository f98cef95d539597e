#pragma once
// The frame, written down once: every step a frame takes, in the order it takes them, grouped in phases.
// Engine::Step walks this table and nothing else decides the order: a module (input, UI, physics, tweens,
// audio, rendering, the SDK stand-ins' pump) is installed on first use, but runs at its own step of the
// table whenever it was installed. Engine.h's frame list is this table as FrameSchedule::Describe() writes
// it; a test keeps the two equal.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class Phase : uint8_t { Events, FixedStep, Update, Animate, LateUpdate, Destroy, Render, EndOfFrame };

// One step of the frame. A step is either the engine's own work or a module's slot, which runs the
// module's hook for the phase (PollEvents, FixedStep, Animate or Render) when one is installed.
enum class FrameStep : uint8_t {
    Clocks,           // game time advances (not while frozen), so that every step of the frame reads its time
    Platform,         // module: window and app events; touches and keys queued; focus -> pause; quit asked
    Input,            // module: the queued input becomes this frame's touches, buttons and keys
    UiEvents,         // module: pointer events to the canvases (presses, clicks, drags)
    SdkPump,          // module: the SDK stand-ins' due callbacks and their overlay
    MainThreadQueue,  // calls posted from other threads
    SceneOperations,  // asynchronous scene loads and unloads advance
    Start,            // Start of every component enabled since the last frame
    FixedUpdate,      // FixedUpdate, once per fixed step (1/60 s of game time, at most 5 a frame)
    Physics,          // module: the physics step, then its buffered contacts and triggers
    Update,           // Update
    Routines,         // routines resumed (scaled and real waits, next frame, wait-until)
    Tasks,            // awaited tasks resumed
    Tweens,           // module: tweens advanced (scaled and unscaled)
    ColliderClicks,   // module: OnMouseUpAsButton of the collider pressed and released
    Invokes,          // delayed invocations due
    AudioGains,       // module: sources' gains follow their mixer groups
    LateUpdate,       // LateUpdate
    Destruction,      // destruction requested this frame (OnDisable, OnDestroy, children first)
    Render,           // module: cameras, then canvases and overlays by their draw order
    EndOfFrameWaits,  // routines and tasks waiting for the end of the frame
    Quit,             // after Application::Quit: OnApplicationQuit to every component, then `quitting`
};

struct FrameStepInfo {
    FrameStep step;
    Phase phase;
    const char* name;
    bool module;       // a module's slot (see Subsystem)
    bool whileFrozen;  // also runs while the engine is frozen (a full-screen ad over the game)
};

class FrameSchedule {
public:
    static constexpr size_t kStepCount = static_cast<size_t>(FrameStep::Quit) + 1;
    // Every step in frame order.
    static std::span<const FrameStepInfo> steps();
    static const FrameStepInfo& Info(FrameStep step);
    static const char* PhaseName(Phase phase);
    // The table as the comment block of Engine.h: one line per phase, its steps in order.
    static std::string Describe();
};

}  // namespace engine
