#pragma once
// The shared-variable family by kind: for each kind its variable, reference, collection, game event and
// game-event listener. To add a kind elsewhere, specialise KindTraits (kelbo/tessary/Kinds.h) and declare
// the same aliases.
#include <cstdint>
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Object.h"
#include "kelbo/tessary/BaseReference.h"
#include "kelbo/tessary/BaseVariable.h"
#include "kelbo/tessary/Collection.h"
#include "kelbo/tessary/GameEvent.h"
#include "kelbo/tessary/GameEventListener.h"

namespace Kelbo {

#define KELBO_VALUE_KIND(Name, Type)                             \
    using Name##Variable = Variable<Type>;                       \
    using Name##Reference = BaseReference<Type, Name##Variable>; \
    using Name##Collection = Collection<Type>;

#define KELBO_EVENT_KIND(Name, Type)             \
    using Name##GameEvent = GameEventBase<Type>; \
    using Name##GameEventListener = TypedGameEventListener<Type>;

KELBO_VALUE_KIND(Bool, bool)
KELBO_VALUE_KIND(Byte, uint8_t)
KELBO_VALUE_KIND(Char, char)
KELBO_VALUE_KIND(Short, int16_t)
KELBO_VALUE_KIND(UShort, uint16_t)
KELBO_VALUE_KIND(Int, int32_t)
KELBO_VALUE_KIND(UInt, uint32_t)
KELBO_VALUE_KIND(Long, int64_t)
KELBO_VALUE_KIND(ULong, uint64_t)
KELBO_VALUE_KIND(SByte, int8_t)
KELBO_VALUE_KIND(Float, float)
KELBO_VALUE_KIND(Double, double)
KELBO_VALUE_KIND(String, std::string)
KELBO_VALUE_KIND(Vector2, engine::Vector2)
KELBO_VALUE_KIND(Vector3, engine::Vector3)
KELBO_VALUE_KIND(Vector4, engine::Vector4)
KELBO_VALUE_KIND(Quaternion, engine::Quaternion)
KELBO_VALUE_KIND(Color, engine::Color)
KELBO_VALUE_KIND(Color32, engine::Color32)
KELBO_VALUE_KIND(AnimationCurve, engine::AnimationCurve)
KELBO_VALUE_KIND(GameObject, engine::Handle<engine::GameObject>)
KELBO_VALUE_KIND(Object, engine::Handle<engine::Object>)
KELBO_VALUE_KIND(AudioClip, std::shared_ptr<engine::AudioClip>)

KELBO_EVENT_KIND(Bool, bool)
KELBO_EVENT_KIND(Byte, uint8_t)
KELBO_EVENT_KIND(Char, char)
KELBO_EVENT_KIND(Short, int16_t)
KELBO_EVENT_KIND(UShort, uint16_t)
KELBO_EVENT_KIND(Int, int32_t)
KELBO_EVENT_KIND(UInt, uint32_t)
KELBO_EVENT_KIND(Long, int64_t)
KELBO_EVENT_KIND(ULong, uint64_t)
KELBO_EVENT_KIND(SByte, int8_t)
KELBO_EVENT_KIND(Float, float)
KELBO_EVENT_KIND(Double, double)
KELBO_EVENT_KIND(String, std::string)
KELBO_EVENT_KIND(Vector2, engine::Vector2)
KELBO_EVENT_KIND(Vector3, engine::Vector3)
KELBO_EVENT_KIND(Vector4, engine::Vector4)
KELBO_EVENT_KIND(Quaternion, engine::Quaternion)
KELBO_EVENT_KIND(GameObject, engine::Handle<engine::GameObject>)
KELBO_EVENT_KIND(Object, engine::Handle<engine::Object>)
KELBO_EVENT_KIND(AudioClip, std::shared_ptr<engine::AudioClip>)

#undef KELBO_VALUE_KIND
#undef KELBO_EVENT_KIND

// The layer mask: a variable and a reference, no collection and no event.
using LayerMaskVariable = Variable<engine::LayerMask>;
using LayerMaskReference = BaseReference<engine::LayerMask, LayerMaskVariable>;

// The scene description: its variable is always read-only; no event of its own.
using SceneVariable = Variable<SceneInfo>;
using SceneReference = BaseReference<SceneInfo, SceneVariable>;
using SceneCollection = Collection<SceneInfo>;

}  // namespace Kelbo
