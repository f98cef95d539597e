/*
 * Finds the scene's effect player once and keeps a handle to it, then serves play requests by
 * checking the effect number and placing a fresh copy of its template.
 */
#include "game/controllers/ParticleController.h"

#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Transform.h"

namespace Game {

ParticleController* ParticleController::Instance() {
    if (instance) return instance.Get();
    // The inner break leaves only the current scene's roots; the !instance test is what ends the
    // walk over the scenes.
    for (int s = 0; s < engine::SceneManager::sceneCount() && !instance; ++s) {
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(s)->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<ParticleController>(true)) {
                instance = found;
                break;
            }
        }
    }
    // A player made here starts with an empty par, so until that is filled each request is logged
    // and plays nothing.
    if (!instance)
        instance = engine::GameObject::Create("ParticleController")->AddComponent<ParticleController>();
    return instance.Get();
}

void ParticleController::Awake() {
    // The first player known stays; a later one does not replace it.
    if (!instance) instance = this;
}

const engine::Prefab* ParticleController::Template(int id) const {
    // Callers may pass computed numbers: a merge into id 3 asks for effect 2, and one into id 0
    // would ask for -1, which is refused here.
    if (id >= 0 && id < static_cast<int>(par.size()) && par[id]) return par[id];
    engine::Log::Error("ParticleController: no effect number " + std::to_string(id));
    return nullptr;
}

engine::GameObject* ParticleController::PlayParticle(int id, engine::Vector3 vt, engine::Vector3 rot,
                                                     float scale) {
    const engine::Prefab* effect = Template(id);
    if (!effect) return nullptr;
    engine::GameObject* go = engine::Instantiate(*effect, vt, engine::Quaternion{});
    go->transform().SetLocalScale({scale, scale, scale});
    go->transform().SetLocalEulerAngles(rot);
    return go;
}

engine::GameObject* ParticleController::PlayParticleByParent(int id, engine::Transform* trans, float scale) {
    const engine::Prefab* effect = Template(id);
    if (!effect) return nullptr;
    engine::GameObject* go = engine::Instantiate(*effect, trans);
    go->transform().SetLocalPosition({});
    go->transform().SetLocalScale({scale, scale, scale});
    return go;
}

}  // namespace Game
