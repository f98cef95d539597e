#pragma once
// Assets and templates by resource path (no extension). No caching: every call asks the registry.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Resources.h"
#include "render/Sprite.h"

namespace WUXLib {

class LoadSource {
public:
    // One array of sprites as a single value, for a field that keeps several such arrays.
    struct SpriteArr {
        std::vector<std::shared_ptr<engine::Sprite>> spriteArr;
    };

    // The asset of type T at `path`; null when there is none or it is of another type.
    template <class T>
    static T* LoadObject(std::string_view path) {
        return engine::Resources::Load<T>(path);
    }
};

}  // namespace WUXLib
