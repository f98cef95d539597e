#pragma once
// The game scene's particle player: plays effect templates by number, at a world position or under a
// parent. Every effect template destroys its copy once its particles are done, so nothing here keeps or
// ends them. Effect numbers: 0-9 merge into id 1-10, 10 the boom, 11-21 the hammer on id 0-10, 22 the
// switch (game/scenes/ParticleEffects.h). Main thread only.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace Game {

class ParticleController : public engine::Component {
public:
    // Set in the scene: index = effect number; owned by Resources.
    std::vector<const engine::Prefab*> par;

    // The scene's player: the known one, else the first in the loaded scenes, else a new object
    // "ParticleController" carrying one. Never null.
    static ParticleController* Instance();

    // A copy of effect `id` at the world `vt`, local rotation angles `rot`, uniform scale `scale`.
    // Null (logged) for a number outside `par`.
    engine::GameObject* PlayParticle(int id, engine::Vector3 vt, engine::Vector3 rot, float scale);
    // A copy of effect `id` under `trans`, at its origin, uniform scale `scale`, with the effect's own
    // rotation.
    engine::GameObject* PlayParticleByParent(int id, engine::Transform* trans, float scale);

protected:
    void Awake() override;

private:
    const engine::Prefab* Template(int id) const;
    static inline engine::Handle<ParticleController> instance;
};

}  // namespace Game
