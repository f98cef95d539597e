/*
 * Answers asset requests through a cache that is checked against the registry's generation on each
 * access.
 */
#include "game/wrappers/ResourcesWrapper.h"

#include "game/so/AudioSO.h"
#include "game/so/ItemBaseStats.h"

namespace Game {

std::map<std::string, engine::Asset*>& ResourcesWrapper::_cacheLoad() {
    static std::map<std::string, engine::Asset*> cache;
    static uint64_t generation = 0;
    // Clearing happens on the next request, not when the registry changes, so pointers taken
    // earlier are not refreshed.
    if (generation != engine::Resources::generation()) {
        cache.clear();
        generation = engine::Resources::generation();
    }
    return cache;
}

AudioSO* ResourcesWrapper::LoadAudio() { return GetCache<AudioSO>("Audios", "Audio"); }

ItemBaseStats* ResourcesWrapper::LoadItemStatsConfig(int itemId) {
    return GetCache<ItemBaseStats>(ItemBaseStats::Folder, ItemBaseStats::NamePrefix + std::to_string(itemId));
}

}  // namespace Game
