#pragma once
// The ad result as a kind of the shared-variable family: its game event (raised by every ad object's
// reports), listener component, response events, variable and reference.
#include "kelbo/ads/AdResult.h"
#include "kelbo/tessary/BaseReference.h"
#include "kelbo/tessary/BaseVariable.h"
#include "kelbo/tessary/GameEvent.h"
#include "kelbo/tessary/GameEventListener.h"
#include "kelbo/tessary/Kinds.h"
#include "kelbo/tessary/ResponseEvent.h"

namespace Kelbo {

// Compared field by field; not kept in the save store.
template <>
struct KindTraits<AdResult> {
    static constexpr const char* name = "AdResult";
    static bool Equal(const AdResult& a, const AdResult& b) { return a == b; }
    static std::string Text(const AdResult&) { return name; }
    static constexpr bool clampable = false;
    static constexpr bool storable = false;
};

using AdResultEvent = ResponseEvent<const AdResult&>;
using AdResultResponseEvent = ResponseEvent<const AdResult&>;
using AdResultGameEvent = GameEventBase<AdResult>;
using AdResultGameEventListener =
    BaseGameEventListener<AdResult, IGameEvent<AdResult>, AdResultResponseEvent>;
using AdResultVariable = BaseVariable<AdResult, AdResultEvent>;
using AdResultReference = BaseReference<AdResult, AdResultVariable>;

}  // namespace Kelbo
