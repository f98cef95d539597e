#pragma once
#include <cstdint>

namespace WUXLib {

// How LoadSceneManager changes scene.
enum class LoadType : int32_t {
    Default = 0,        // at once
    LoadSceneAnim = 1,  // behind a transition animation
};

}  // namespace WUXLib
