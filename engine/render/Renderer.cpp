/*
 * Keeps two process-wide lists: sorting layer names, where a name's index is both its id and its
 * draw rank, and enabled renderers in enabling order. Each renderer stores its own index in the
 * second list, -1 while it is not enabled, so a repeated OnEnable or OnDisable does nothing.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <set>

#include "core/Log.h"
#include "core/StaticServices.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> r;
    return r;
}

long long gEnableSerial = 0;

const bool kResetRegistered = StaticServices::Register("engine::SortingLayer", &SortingLayer::Reset);
}  // namespace

int SortingLayer::Add(std::string name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.push_back(std::move(name));
    return static_cast<int>(l.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    static std::set<std::string, std::less<>> warned;
    // The insert succeeds once per name, so a wrong name looked up every frame logs one line.
    if (warned.insert(std::string(name)).second)
        Log::Warning("unknown sorting layer \"" + std::string(name) + "\"; using \"Default\"");
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    auto& l = Layers();
    return id >= 0 && id < static_cast<int>(l.size()) ? l[static_cast<size_t>(id)] : std::string("Default");
}

// Ids are positions in the order, since layers are only ever added on top.
int SortingLayer::GetLayerValueFromID(int id) { return id; }

// Ids already handed out are not remapped: after a reset, id 2 reads as "Default" until two more
// layers are added.
void SortingLayer::Reset() { Layers() = {"Default"}; }

Renderer::~Renderer() {
    // Takes the dying renderer out of the registry, which holds raw pointers.
    if (registryIndex_ >= 0) OnDisable();
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    static const std::shared_ptr<Material> fallback = Material::DefaultSprite();
    return material_ ? material_ : fallback;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Clearing the flag makes the next material() copy again, so the material given here stays
    // unchanged by it.
    ownMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownMaterial_) {
        // Copying what sharedMaterial() returns covers the unset case too: the default is copied,
        // not altered.
        material_ = sharedMaterial()->Copy();
        material_->name += " (Instance)";
        ownMaterial_ = true;
    }
    return *material_;
}

const std::vector<Renderer*>& Renderer::all() { return Registry(); }

void Renderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    auto& r = Registry();
    registryIndex_ = static_cast<int>(r.size());
    enableSerial_ = ++gEnableSerial;
    r.push_back(this);
}

void Renderer::OnDisable() {
    if (registryIndex_ < 0) return;
    auto& r = Registry();
    // Keep enabling order: cameras break sorting ties by it.
    r.erase(r.begin() + registryIndex_);
    // With A, B, C at 0, 1, 2, removing A moves B to 0 and C to 1; an index left behind would
    // later erase the wrong entry.
    for (size_t i = static_cast<size_t>(registryIndex_); i < r.size(); ++i)
        r[i]->registryIndex_ = static_cast<int>(i);
    registryIndex_ = -1;
}

}  // namespace engine
