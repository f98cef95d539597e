#pragma once
// The pooled particle player's mark on each copy it hands out: which template the copy came from, whether
// it is handed out, and the stop notification of its particle system. Main thread only.
#include "core/Component.h"
#include "core/Object.h"
#include "render/ParticleSystem.h"
#include "wuxlib/common/Callback.h"

namespace engine {
class Prefab;
}

namespace WUXLib {

class ParticleObj : public engine::Component, public engine::ParticleSystemStoppedHandler {
public:
    // Called when the system has stopped and its last particle is gone.
    Callback<> OnStop;
    const engine::Prefab* Sample = nullptr;  // owned by Resources

    bool Able() const { return able; }
    void SetAble(bool value) { able = value; }
    // The particle system of this object, made to report its stop here; null without one.
    engine::ParticleSystem* Par();

    void OnParticleSystemStopped() override { OnStop(); }

private:
    bool able = false;
    bool parFound = false;
    engine::Handle<engine::ParticleSystem> par;
};

}  // namespace WUXLib
