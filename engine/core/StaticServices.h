#pragma once
// Process-wide state that lives outside scenes and objects (the scenes themselves, routines, assets, the
// frame's modules, buses, notification lists, registries, screen and device settings, SDK stand-ins'
// records) returns to its start state through one path: each piece registers its own reset here, and
// Engine::Shutdown runs them all, the newest first, as destructors run. A fresh Init then starts from the
// same state whatever ran before, so tests may run in any order.
//
// The order: resets registered by static initialisers (buses, settings) run last; the engine's own state,
// registered by the first Engine::Init, runs before them (scenes destroyed first, the main-thread queue
// emptied after them); what is registered later still (a frame module at its first install, an SDK stand-in
// at its first use) runs first. A name keeps the place of its first registration for the whole process, so
// every shutdown runs the resets in the same order.
//
// Joining: beside the static state, in the service's own .cpp (or as an inline static in its header),
//
//   const bool kResetRegistered = engine::StaticServices::Register("Game::EventManager", [] {
//   Table().clear(); });
//
// Registration is safe during static initialisation. A reset must not throw and must not touch scene objects
// unless it is the one that destroys them. Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class StaticServices {
public:
    using ResetFn = std::function<void()>;
    // Adds `reset` under `name` (a name registers once; a second registration is ignored). Returns true.
    static bool Register(std::string name, ResetFn reset);
    // Runs every registered reset, the last registered first.
    static void ResetAll();
    // The registered names, in registration order.
    static std::vector<std::string> names();
};

}  // namespace engine
