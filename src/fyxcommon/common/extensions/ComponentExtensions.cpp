/*
 * Runs a callback after a delay as a coroutine owned by a component.
 */
#include "fyxcommon/common/extensions/ComponentExtensions.h"

#include "core/Wait.h"

namespace FyxCommon {

void ComponentExtensions::DelayCall(engine::Component& host, float duration, std::function<void()> callBack,
                                    bool ignoreTimeScale) {
    host.StartCoroutine(IEDelayCall(duration, std::move(callBack), ignoreTimeScale));
}

// Parameters are taken by value because the routine outlives the call that started it; references
// could dangle by the time the wait ends.
engine::Routine ComponentExtensions::IEDelayCall(float duration, std::function<void()> callBack,
                                                 bool ignoreTimeScale) {
    co_await (ignoreTimeScale ? engine::WaitForSecondsRealtime(duration) : engine::WaitForSeconds(duration));
    if (callBack) callBack();
}

}  // namespace FyxCommon
