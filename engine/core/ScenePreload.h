#pragma once
// Work a scene needs done before it is built (its pictures and sounds, say), which may run on threads of
// its own. SceneManager::SetPreload ties one to a scene: a load of the scene starts it, an asynchronous load
// counts its progress and holds the scene until it is done, and a synchronous load finishes it first.
// The engine calls every method on the main thread; whatever touches the engine's objects (assets,
// clips, textures on the device) must be done there, in Advance or Complete, never on a worker. Destroying
// one (Engine::Shutdown clears them, also when the game quits during a load) ends its work without handing
// anything over, and should not wait long for work that is thrown away.
namespace engine {

class ScenePreload {
public:
    virtual ~ScenePreload() = default;
    // A load of the scene was asked for. Called again for every later load: once started, nothing to do.
    virtual void Begin() = 0;
    // Each frame while an asynchronous load waits: hand over what is ready and tell the fraction done,
    // 0 to 1. 1 only once everything is handed over; the scene may then be built.
    virtual float Advance() = 0;
    // A synchronous load, or a held load being built: finish now (waiting for the workers) and hand over.
    virtual void Complete() = 0;
};

}  // namespace engine
