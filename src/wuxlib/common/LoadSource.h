#pragma once
// Assets and templates by resource path (no extension). No caching: every call asks the registry.
#include <string_view>

#include "core/Resources.h"

namespace WUXLib {

class LoadSource {
public:
    // The asset of type T at `path`; null when there is none or it is of another type.
    template <class T>
    static T* LoadObject(std::string_view path) {
        return engine::Resources::Load<T>(path);
    }
};

}  // namespace WUXLib
