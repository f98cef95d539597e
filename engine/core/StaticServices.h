#pragma once
// Process-wide state that lives outside scenes and objects (buses, notification lists, registries, screen
// and device settings, SDK stand-ins' records) returns to its start state through one path: each such
// service registers its own reset here, and Engine::Shutdown runs every registered reset after the scenes,
// routines and subsystems are gone. A fresh Init then starts from the same state whatever ran before, so
// tests may run in any order.
//
// Joining: beside the static state, in the service's own .cpp (or as an inline static in its header),
//
//   const bool kResetRegistered = engine::StaticServices::Register("Game::EventManager", [] {
//   Table().clear(); });
//
// Registration is safe during static initialisation. A reset must not depend on another reset having
// run, must not touch scene objects (they are destroyed by then) and must not throw. Main thread only.
#include <string>
#include <vector>

namespace engine {

class StaticServices {
public:
    using ResetFn = void (*)();
    // Adds `reset` under `name` (a name registers once; a second registration is ignored). Returns true.
    static bool Register(const char* name, ResetFn reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
    // The registered names, in registration order.
    static std::vector<std::string> names();
};

}  // namespace engine
