#pragma once
// Loads configuration assets by resource path once per run and answers later requests from its caches
// (keyed by the file name alone, or by the folder). A missing asset is cached as missing. The caches
// empty themselves when the resource registry is cleared or an asset is replaced, so they never hand out
// a destroyed asset. Assets stay owned by engine::Resources. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Resources.h"

namespace Game {

class AudioSO;
class ItemBaseStats;

class ResourcesWrapper {
public:
    // The asset `path` + "/" + `fileName`, or null. Asking for a cached asset as another type is an error:
    // logged, null.
    template <class T>
    static T* GetCache(const std::string& path, const std::string& fileName) {
        auto& cache = _cacheLoad();
        auto it = cache.find(fileName);
        if (it == cache.end())
            it = cache.emplace(fileName, engine::Resources::Find(path + "/" + fileName)).first;
        if (!it->second) return nullptr;
        T* typed = dynamic_cast<T*>(it->second);
        if (!typed)
            engine::Log::Error("ResourcesWrapper: " + fileName + " is cached as an asset of another type");
        return typed;
    }

    // Every T under the resource folder, in path order.
    template <class T>
    static const std::vector<T*>& GetCacheArray(const std::string& folderName) {
        auto& cache = _cacheLoadArray<T>();
        if (cache.generation != engine::Resources::generation()) {
            cache.entries.clear();
            cache.generation = engine::Resources::generation();
        }
        auto it = cache.entries.find(folderName);
        if (it == cache.entries.end()) it = cache.entries.emplace(folderName, LoadAll<T>(folderName)).first;
        return it->second;
    }
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folderName) {
        return engine::Resources::LoadAll<T>(folderName);
    }

    // The sound catalogue, "Audios/Audio".
    static AudioSO* LoadAudio();
    // The stats of an item id, "ItemStats/ItemStatsConfig <id>".
    static ItemBaseStats* LoadItemStatsConfig(int itemId);

private:
    template <class T>
    struct ArrayCache {
        uint64_t generation = 0;
        std::map<std::string, std::vector<T*>> entries;
    };
    template <class T>
    static ArrayCache<T>& _cacheLoadArray() {
        static ArrayCache<T> cache;
        return cache;
    }
    // The file-name cache, emptied first when the registry has changed since it was filled.
    static std::map<std::string, engine::Asset*>& _cacheLoad();
};

}  // namespace Game
