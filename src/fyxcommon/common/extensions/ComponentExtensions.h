#pragma once
// A delayed call hosted by a component: it stops, uncalled, when the host is destroyed or its object
// deactivated. Main thread only.
#include <functional>

#include "core/Component.h"
#include "core/Routine.h"

namespace FyxCommon {

class ComponentExtensions {
public:
    // Starts IEDelayCall on `host` and returns at once.
    static void DelayCall(engine::Component& host, float duration, std::function<void()> callBack,
                          bool ignoreTimeScale);
    // Waits `duration` seconds (real time with `ignoreTimeScale`, else scaled), then calls `callBack` if set.
    static engine::Routine IEDelayCall(float duration, std::function<void()> callBack, bool ignoreTimeScale);
};

}  // namespace FyxCommon
