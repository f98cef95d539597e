#pragma once
// Keeping values of a kind in the keyed save store (its default file). Kinds the store cannot hold
// (scene objects, scene descriptions) log an error and read as the default.
#include <string>
#include <vector>

#include "core/Log.h"
#include "kelbo/tessary/Kinds.h"
#include "save/SaveStore.h"

namespace Kelbo::persist {

template <class T>
void Save(const std::string& owner, const std::string& key, const T& value) {
    using K = KindTraits<T>;
    if constexpr (K::storable) {
        engine::SaveStore::Default().Save(key, typename K::Stored(K::ToStored(value)));
    } else {
        engine::Log::Error(owner + ": values of kind " + K::name + " cannot be saved (key \"" + key + "\")");
    }
}

template <class T>
T Load(const std::string& owner, const std::string& key, const T& defaultValue) {
    using K = KindTraits<T>;
    if constexpr (K::storable) {
        return K::FromStored(
            engine::SaveStore::Default().Load(key, typename K::Stored(K::ToStored(defaultValue))));
    } else {
        engine::Log::Error(owner + ": values of kind " + K::name + " cannot be loaded (key \"" + key + "\")");
        return defaultValue;
    }
}

template <class T>
void SaveList(const std::string& owner, const std::string& key, const std::vector<T>& list) {
    using K = KindTraits<T>;
    if constexpr (K::storable) {
        std::vector<typename K::Stored> stored;
        stored.reserve(list.size());
        for (const T& v : list) stored.push_back(typename K::Stored(K::ToStored(v)));
        engine::SaveStore::Default().Save(key, stored);
    } else {
        engine::Log::Error(owner + ": lists of kind " + K::name + " cannot be saved (key \"" + key + "\")");
    }
}

// The stored list, or an empty one when the key is absent.
template <class T>
std::vector<T> LoadList(const std::string& owner, const std::string& key) {
    using K = KindTraits<T>;
    std::vector<T> out;
    if constexpr (K::storable) {
        auto stored = engine::SaveStore::Default().Load(key, std::vector<typename K::Stored>{});
        out.reserve(stored.size());
        for (const auto& v : stored) out.push_back(K::FromStored(v));
    } else {
        engine::Log::Error(owner + ": lists of kind " + K::name + " cannot be loaded (key \"" + key + "\")");
    }
    return out;
}

}  // namespace Kelbo::persist
