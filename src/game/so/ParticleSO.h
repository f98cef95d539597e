#pragma once
// A catalogue of particle templates as a configuration asset at "Particle", with a pooled play: the copy
// plays under a transform and returns to the pooled particle player's pool when done. (The game's own
// effects go through ParticleController.) Main thread only.
#include <vector>

#include "core/Resources.h"

namespace engine {
class Transform;
}
namespace WUXLib {
class ParticleObj;
}

namespace Game {

class ParticleSO : public engine::Asset {
public:
    static constexpr const char* AssetName = "Particle";

    std::vector<const engine::Prefab*> particleObjs;  // owned by Resources

    // The asset at "Particle"; null when none is registered.
    static ParticleSO* Instance();

    // Null for an id outside the catalogue.
    const engine::Prefab* GetParticleById(int id) const;
    // Plays effect `id` under `tran` at its origin, through the pooled player, not kept across scene
    // changes. Null (logged) for an id outside the catalogue.
    WUXLib::ParticleObj* PlayParticle(engine::Transform* tran, int id) const;
};

}  // namespace Game
