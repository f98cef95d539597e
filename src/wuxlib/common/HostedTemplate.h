#pragma once
// The one object of a toolkit service (the audio player, the scene transitions, the flash overlay), made
// under the persistent host: an instance of the template registered at `templatePath` when it carries a T;
// else, with the error line `No template at "<path>" <missing>`, a bare object made by `makeBare` under the
// host. Main thread only.
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/LoadSource.h"

namespace WUXLib {

template <class T>
T* InstantiateHostedTemplate(const char* templatePath, const char* missing,
                             T* (*makeBare)(const char* name, engine::Transform* host)) {
    engine::Transform* host = &DDOL::Instance()->transform();
    engine::GameObject* go = nullptr;
    if (auto* prefab = LoadSource::LoadObject<engine::Prefab>(templatePath))
        go = engine::Instantiate(*prefab, host);
    if (T* service = go ? go->GetComponent<T>() : nullptr) return service;
    engine::Log::Error(std::string("No template at \"") + templatePath + "\" " + missing);
    if (go) engine::Object::Destroy(go);
    return makeBare(templatePath, host);
}

// The bare object of a service that draws: a canvas carrying a fresh T.
template <class T>
T* BareCanvasWith(const char* name, engine::Transform* host) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, host);
    go->AddComponent<engine::Canvas>();
    return go->AddComponent<T>();
}

}  // namespace WUXLib
