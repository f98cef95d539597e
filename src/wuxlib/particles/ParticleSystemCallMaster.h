#pragma once
// The pooled particle player: one pool of copies per particle template. PlayParticle places a free copy
// under the caller's parent at once and plays it at the end of the frame; the copy comes back to its
// pool by itself once its system has stopped and its last particle is gone (a looping system only after
// StopParticle). Copies are reused, the one freed longest ago first.
//
// Made on first use of Instance(): an object "Particle trans" under the persistent host DDOL, so it, its
// holders and their free copies live for the run. When the scene-transition manager leaves a scene, the
// holders not asked to survive scene changes are dropped with their free copies; copies handed out stay
// with their parents. Holders are matched by the identity of their template. Main thread only.
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "wuxlib/particles/ObjectPool.h"
#include "wuxlib/particles/ParticleObj.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace WUXLib {

class ParticleSystemCallMaster : public engine::Component {
public:
    // One template's pool. Shared: a copy still playing keeps its holder alive after the holder is dropped.
    class ParticleHolder : public std::enable_shared_from_this<ParticleHolder> {
    public:
        ParticleHolder(const engine::Prefab* sample, engine::Transform* spawner, bool keepOnLoadScene);

        const engine::Prefab* Template() const { return sample; }
        bool KeepOnLoadScene() const { return keepOnLoadScene; }
        ObjectPool& Pool() { return pool; }

        // A copy active under `parent` at the local `vector3`, played at the end of this frame.
        ParticleObj* Play(engine::Transform* parent, engine::Vector3 vector3);
        // Stops emitting; live particles finish, then the copy comes back.
        void Stop(engine::Handle<ParticleObj> parObj);
        // Takes a handed-out copy back: inactive, under the player.
        void Remove(engine::Handle<ParticleObj> parObj);
        void DestroyPool() { pool.DestroyListAvailable(); }

    private:
        const engine::Prefab* sample;
        ObjectPool pool;
        bool keepOnLoadScene;
    };

    // The player; created on first use. Never null.
    static ParticleSystemCallMaster* Instance();

    // Plays a copy of `sample` under `parent` at the local position `vector3`. A holder made here keeps
    // `keepHolderOnLoadScene`; an existing one keeps its own flag. Null (logged) without a template.
    ParticleObj* PlayParticle(engine::Transform* parent, engine::Vector3 vector3,
                              const engine::Prefab* sample, bool keepHolderOnLoadScene = false);
    // Stops a handed-out copy; nothing for one whose holder is unknown, destroyed or already back.
    void StopParticle(engine::Handle<ParticleObj> parObj);

    const std::vector<std::shared_ptr<ParticleHolder>>& ParHolders() const { return parHolders; }

private:
    static void Setup();
    static void OnBeforeExitScene();
    ParticleHolder* FindHolder(const engine::Prefab* sample) const;

    std::vector<std::shared_ptr<ParticleHolder>> parHolders;
    static inline engine::Handle<ParticleSystemCallMaster> instance;
};

}  // namespace WUXLib
