/*
 * Looks up the particle system on first use and sets it to report its stop; parFound remembers a
 * failed lookup too, so it is not repeated.
 */
#include "wuxlib/particles/ParticleObj.h"

#include "core/GameObject.h"

namespace WUXLib {

engine::ParticleSystem* ParticleObj::Par() {
    if (!parFound) {
        parFound = true;
        par = GetComponent<engine::ParticleSystem>();
        if (par) par->main.stopAction = engine::ParticleSystemStopAction::Callback;
    }
    return par.Get();
}

}  // namespace WUXLib
