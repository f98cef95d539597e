/*
 * Stores assets in one path-sorted map and builds object trees from prefabs. Replacing or clearing
 * assets raises a generation counter that pointer caches compare against. Both prefab forms of
 * Instantiate create the root and run the prefab's build function between BeginBuild and EndBuild.
 */
#include "core/Resources.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

namespace engine {

namespace {
// std::less<> lets Find search with a string_view without making a string.
std::map<std::string, std::unique_ptr<Asset>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Asset>, std::less<>> r;
    return r;
}
// Never goes back, not even at Engine::Shutdown (whose reset is Clear): a pointer cached in an earlier run
// must read as stale in the next.
uint64_t gGeneration = 1;
}  // namespace

void Resources::Put(std::string path, std::unique_ptr<Asset> asset) {
    auto& slot = Registry()[std::move(path)];
    // Only a replacement destroys an asset; filling a new path leaves cached pointers valid.
    if (slot) ++gGeneration;
    slot = std::move(asset);
}

Asset* Resources::Find(std::string_view path) {
    auto& r = Registry();
    auto it = r.find(path);
    return it == r.end() ? nullptr : it->second.get();
}

std::vector<Asset*> Resources::FindAll(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Audios" from matching "Audios2/x". An empty folder matches every path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<Asset*> out;
    auto& r = Registry();
    // Paths with a common prefix are neighbours in the sorted map, so the walk stops at the first
    // mismatch.
    for (auto it = r.lower_bound(prefix); it != r.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second.get());
    return out;
}

void Resources::Clear() {
    Registry().clear();
    ++gGeneration;
}

uint64_t Resources::generation() { return gGeneration; }

std::string Resources::BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Prefab::Prefab() = default;
Prefab::Prefab(std::string name_, std::function<void(GameObject&)> build_) : build(std::move(build_)) {
    name = std::move(name_);
}
Prefab::~Prefab() = default;

std::unique_ptr<Transform> Prefab::MakeRootTransform() const {
    return rootTransform ? rootTransform() : std::make_unique<Transform>();
}

GameObject* Prefab::templateObject() {
    if (!template_) {
        // Stored before build runs, so a request for the template made during build gets this
        // object instead of starting another.
        template_ = GameObject::CreateTemplate(name, *this);
        if (build) build(*template_);
    }
    return template_.get();
}

// Runs the prefab's build again instead of copying fields, so changes made to the template object
// afterwards are not carried over.
GameObject* Instantiate(const GameObject& templateObject, Transform* parent) {
    const Prefab* prefab = templateObject.templatePrefab();
    if (!prefab) {
        Log::Error("Instantiate: " + templateObject.name() + " is not a template object");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    Lifecycle::BeginBuild();
    GameObject* go = GameObject::Create(prefab.name + "(Clone)", prefab.MakeRootTransform(), parent);
    if (prefab.build) prefab.build(*go);  // the template's own local placement stays
    Lifecycle::EndBuild();
    return go;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    Lifecycle::BeginBuild();
    GameObject* go = GameObject::Create(prefab.name + "(Clone)", prefab.MakeRootTransform(), parent);
    if (prefab.build) prefab.build(*go);
    // Placed after build, which may set its own placement, and before EndBuild closes the
    // construction.
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    Lifecycle::EndBuild();
    return go;
}

}  // namespace engine
