#pragma once
// Configuration assets and templates, found by resource path. The registry owns them for the whole run
// (until Engine::Shutdown); callers keep plain pointers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine {

class GameObject;
class Transform;

// Base of configuration assets (what an editor would author as data).
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

// A template of an object tree: `build` adds components and children to a fresh root whose lifecycle
// (Awake, then OnEnable for all) runs once the whole tree is built.
//
// The template can also be had as an object outside every scene (what an editor shows as the prefab
// asset itself): built once on first request and owned by the prefab, it is never active in the
// hierarchy, its components are never awoken and no frame reaches it. Code reads its components (which
// class of transition a template carries) and copies it with Instantiate(GameObject&).
class Prefab : public Asset {
public:
    Prefab();
    Prefab(std::string name_, std::function<void(GameObject&)> build_);
    ~Prefab() override;
    std::function<void(GameObject&)> build;
    // Makes the root's transform; empty: a plain Transform. UI templates make a RectTransform.
    std::function<std::unique_ptr<Transform>()> rootTransform;
    std::unique_ptr<Transform> MakeRootTransform() const;

    GameObject* templateObject();

private:
    std::unique_ptr<GameObject> template_;
};

class Resources {
public:
    // Adds (or replaces) the asset at `path`; returns it.
    template <class T>
    static T* Add(std::string path, std::unique_ptr<T> asset) {
        T* raw = asset.get();
        if (raw->name.empty()) raw->name = BaseName(path);
        Put(std::move(path), std::move(asset));
        return raw;
    }
    // Null when nothing is at `path` or it is of another type.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Find(path));
    }
    static Asset* Find(std::string_view path);
    // Every asset of type T directly or deeper under `folder` ("Audios" finds "Audios/Audio"), in path order.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Asset* a : FindAll(folder))
            if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }
    static std::vector<Asset*> FindAll(std::string_view folder);
    static void Clear();
    // Changes whenever an asset may have been destroyed (Clear, or Add over an existing path), so that
    // code caching asset pointers outside the registry can tell that its cache is stale.
    static uint64_t generation();

private:
    static void Put(std::string path, std::unique_ptr<Asset> asset);
    static std::string BaseName(const std::string& path);
};

// The one asset a service finds in the registry and keeps a pointer to, outside it: found again whenever
// the registry may have destroyed it since (its generation moved on, as at every Engine::Shutdown), so the
// pointer never dangles and needs no reset of its own. Main thread only.
template <class T>
class KeptAsset {
public:
    // The kept asset; else what `find` returns now, kept (null, when it finds none, is asked again next
    // time).
    T* Get(T* (*find)()) {
        if (!asset_ || generation_ != Resources::generation()) {
            asset_ = find();
            generation_ = Resources::generation();
        }
        return asset_;
    }

private:
    T* asset_ = nullptr;
    uint64_t generation_ = 0;
};

// Builds a copy of the template named "<name>(Clone)" under `parent` (null: a scene root), keeping the local
// position, rotation and scale the template gives it; the second form places it in the world instead.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Copies a template object (Prefab::templateObject) under `parent`. Live scene objects cannot be
// copied: for one of them this logs an error and returns null.
GameObject* Instantiate(const GameObject& templateObject, Transform* parent = nullptr);

}  // namespace engine
