#include "core/Resources.h"

#include "core/Engine.h"
#include "core/GameObject.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Asset>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Asset>, std::less<>> r;
    return r;
}
}  // namespace

void Resources::Put(std::string path, std::unique_ptr<Asset> asset) { Registry()[std::move(path)] = std::move(asset); }

Asset* Resources::Find(std::string_view path) {
    auto& r = Registry();
    auto it = r.find(path);
    return it == r.end() ? nullptr : it->second.get();
}

void Resources::Clear() { Registry().clear(); }

std::string Resources::BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Instantiate(prefab, Vector3{}, Quaternion{}, parent);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    Engine::BeginBuild();
    GameObject* go = GameObject::Create(prefab.name + "(Clone)", parent);
    if (prefab.build) prefab.build(*go);
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    Engine::EndBuild();
    return go;
}

}  // namespace engine
