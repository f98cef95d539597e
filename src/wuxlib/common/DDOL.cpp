/*
 * Creates the host on demand: Instance runs Setup each time, and Setup returns early while the
 * handle finds a living host.
 */
#include "wuxlib/common/DDOL.h"

#include "core/GameObject.h"
#include "core/Scene.h"

namespace WUXLib {

DDOL* DDOL::Instance() {
    Setup();
    return _instance.Get();
}

void DDOL::Setup() {
    if (_instance.Get()) return;
    auto* go = engine::GameObject::Create("DDOL");
    _instance = go->AddComponent<DDOL>();
    engine::SceneManager::DontDestroyOnLoad(go);
}

}  // namespace WUXLib
