/*
 * Looks up particle templates by index and plays them through the pooled player.
 */
#include "game/so/ParticleSO.h"

#include <string>

#include "core/Log.h"
#include "wuxlib/particles/ParticleSystemCallMaster.h"

namespace Game {

ParticleSO* ParticleSO::Instance() { return engine::Resources::Load<ParticleSO>(AssetName); }

const engine::Prefab* ParticleSO::GetParticleById(int id) const {
    // The sign is checked first, so the later cast to size_t cannot turn a negative id into a huge
    // index.
    if (id < 0 || id >= static_cast<int>(particleObjs.size())) return nullptr;
    return particleObjs[static_cast<size_t>(id)];
}

WUXLib::ParticleObj* ParticleSO::PlayParticle(engine::Transform* tran, int id) const {
    const engine::Prefab* effect = GetParticleById(id);
    // An empty slot inside the catalogue ends here too, logged just like an id out of range.
    if (!effect) {
        engine::Log::Error("ParticleSO: no particle " + std::to_string(id));
        return nullptr;
    }
    // The template itself goes to the player, so its copies are pooled and reused.
    return WUXLib::ParticleSystemCallMaster::Instance()->PlayParticle(tran, {}, effect, false);
}

}  // namespace Game
