#pragma once
// Object lifecycle: which components are enabled and started, templates and scenes being built, and
// destruction requested during a frame. Used by Object, GameObject, Component, Scene and Resources; the
// frame loop (Engine) calls RunPendingStarts, ForEachStarted and ProcessDestruction at their steps of the
// frame schedule. Main thread only.
#include <cstdint>
#include <exception>

namespace engine {

class Object;
class Component;
enum class FrameHook : uint8_t;

class Lifecycle {
public:
    static void RequestDestroy(Object* obj, float delay);
    static void DestroyNow(Object* obj);
    static void ComponentEnabled(Component* c);
    static void ComponentDisabled(Component* c);
    // The component's class has no `hook` of its own: the frame loop stops calling it.
    static void HookMissing(Component* c, FrameHook hook);
    // Lifecycle calls made while a template or scene is being built wait for the end of the build.
    static void BeginBuild();
    static void EndBuild();
    static bool building();
    static void QueueAwake(Component* c);

    // Calls a component hook, logging an exception with the object's name.
    template <class F>
    static void Guard(Component* c, const char* hook, F&& f);
    static void ReportException(Component* c, const char* hook, const char* what);

    // Every component that has had OnEnable and not OnDisable, in enabling order.
    static void ForEachEnabled(void (*fn)(Component&, void*), void* ctx);
    // `hook` of every started, enabled component that has one; components enabled this frame wait for
    // their Start.
    static void CallStarted(FrameHook hook);

    // Start of every component enabled since the last call.
    static void RunPendingStarts();
    // Delayed destructions that are due, then every requested one; the enabled list compacted.
    static void ProcessDestruction();
    // Forgets every component and request (Engine::Shutdown, after the scenes are gone).
    static void Reset();

private:
    static void CompactEnabled();
    template <void (Component::*Hook)()>
    static void CallEachStarted(FrameHook hook, const char* name);
};

template <class F>
void Lifecycle::Guard(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportException(c, hook, e.what());
    } catch (...) {
        ReportException(c, hook, "unknown exception");
    }
}

}  // namespace engine
