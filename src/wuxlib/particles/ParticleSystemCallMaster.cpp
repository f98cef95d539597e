/*
 * Plays particles through one holder per template, each with its own ObjectPool. PlayParticle
 * finds or makes the holder, whose Play places a copy at once and leaves the start of the system
 * to an end-of-frame routine. That routine also installs OnStop, which brings the copy back
 * through Remove when the system reports its stop; Stop only asks the system to end and relies on
 * the same path. The able flag on each copy tells whether it is handed out, and Stop and Remove
 * ignore a copy whose flag is off.
 */
#include "wuxlib/particles/ParticleSystemCallMaster.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/DelayCallMaster.h"
#include "wuxlib/loadscene/LoadSceneManager.h"

namespace WUXLib {

using ParticleHolder = ParticleSystemCallMaster::ParticleHolder;

ParticleHolder::ParticleHolder(const engine::Prefab* sample, engine::Transform* spawner, bool keepOnLoadScene)
    : sample(sample), pool(sample, spawner), keepOnLoadScene(keepOnLoadScene) {}

ParticleObj* ParticleHolder::Play(engine::Transform* parent, engine::Vector3 vector3) {
    engine::GameObject* go = pool.GetObjInPool();
    if (!go) return nullptr;
    ParticleObj* parObj = go->GetComponent<ParticleObj>();
    // Only a copy fresh from the template may lack the mark. Sample is set just this once because
    // a copy stays with the pool of one template.
    if (!parObj) {
        parObj = go->AddComponent<ParticleObj>();
        parObj->Sample = sample;
    }
    parObj->SetAble(true);
    go->SetActive(true);
    go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(vector3);

    // Played once the frame's changes are done, on the persistent host so that it always runs.
    DDOL::Instance()->StartCoroutine(DelayCallMaster::WaitForEndOfFrame(
        [holder = shared_from_this(), copy = engine::Handle<ParticleObj>(parObj)] {
            // The caller's parent may have been destroyed since Play, and the copy with it. The
            // captured shared pointer keeps the holder valid even if a scene change drops it
            // before the frame ends.
            ParticleObj* p = copy.Get();
            if (!p) return;
            if (engine::ParticleSystem* ps = p->Par()) ps->Play(true);
            // Capturing the holder lets a copy that outlasts a scene change still return to its
            // pool after the player has dropped that holder.
            p->OnStop = [holder, copy] { holder->Remove(copy); };
        }));
    return parObj;
}

void ParticleHolder::Stop(engine::Handle<ParticleObj> parObj) {
    if (!parObj || !parObj->Able()) return;
    if (engine::ParticleSystem* ps = parObj->Par()) ps->Stop(true);
}

void ParticleHolder::Remove(engine::Handle<ParticleObj> parObj) {
    if (!parObj || !parObj->Able()) return;
    // Cleared before the object is deactivated and pooled, so a further Remove for the same copy
    // stops at the test above.
    parObj->SetAble(false);
    parObj->gameObject().SetActive(false);
    pool.RemoveObj(&parObj->gameObject());
}

ParticleSystemCallMaster* ParticleSystemCallMaster::Instance() {
    Setup();
    return instance.Get();
}

void ParticleSystemCallMaster::Setup() {
    if (instance) return;
    auto* go = engine::GameObject::Create("Particle trans", &DDOL::Instance()->transform());
    instance = go->AddComponent<ParticleSystemCallMaster>();
    // The event is static and outlives the player, so a player made anew must not subscribe the
    // handler a second time.
    if (!LoadSceneManager::BeforeExitScene.Contains(&OnBeforeExitScene))
        LoadSceneManager::BeforeExitScene += &OnBeforeExitScene;
}

void ParticleSystemCallMaster::OnBeforeExitScene() {
    ParticleSystemCallMaster* master = instance.Get();
    if (!master) return;
    // Free copies are destroyed before their holders are erased: the pool holds only handles, so
    // dropping it alone would leave those objects under the player.
    for (auto& holder : master->parHolders)
        if (!holder->KeepOnLoadScene()) holder->DestroyPool();
    std::erase_if(master->parHolders,
                  [](const std::shared_ptr<ParticleHolder>& h) { return !h->KeepOnLoadScene(); });
}

ParticleHolder* ParticleSystemCallMaster::FindHolder(const engine::Prefab* sample) const {
    for (const auto& holder : parHolders)
        if (holder->Template() == sample) return holder.get();
    return nullptr;
}

ParticleObj* ParticleSystemCallMaster::PlayParticle(engine::Transform* parent, engine::Vector3 vector3,
                                                    const engine::Prefab* sample,
                                                    bool keepHolderOnLoadScene) {
    if (!sample) {
        engine::Log::Error("ParticleSystemCallMaster: no template to play");
        return nullptr;
    }
    ParticleHolder* holder = FindHolder(sample);
    // The linear search compares template pointers, so two templates with equal content still get
    // separate holders.
    if (!holder) {
        parHolders.push_back(std::make_shared<ParticleHolder>(sample, &transform(), keepHolderOnLoadScene));
        holder = parHolders.back().get();
    }
    return holder->Play(parent, vector3);
}

void ParticleSystemCallMaster::StopParticle(engine::Handle<ParticleObj> parObj) {
    if (!parObj) return;
    // The holder is found through the template stored on the copy; once a scene change has dropped
    // that holder, the call does nothing and the copy plays on.
    if (ParticleHolder* holder = FindHolder(parObj->Sample)) holder->Stop(parObj);
}

}  // namespace WUXLib
