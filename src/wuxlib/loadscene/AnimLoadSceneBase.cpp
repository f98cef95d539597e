/*
 * Supplies the optional steps of a transition; an override of BeforeLoad must call onComplete,
 * since LoadSceneManager starts the load from that callback.
 */
#include "wuxlib/loadscene/AnimLoadSceneBase.h"

#include "core/GameObject.h"

namespace WUXLib {

void AnimLoadSceneBase::BeforeLoad(const std::string& /*sceneName*/, Callback<> onComplete) { onComplete(); }

void AnimLoadSceneBase::UpdateLoad(float /*progress*/) {}

void AnimLoadSceneBase::SetupDefault() { gameObject().SetActive(false); }

}  // namespace WUXLib
