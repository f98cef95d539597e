/*
 * Hands its rectangle to the alignment strategy, looking the rectangle up until one is found;
 * without either, Align logs an error and moves nothing.
 */
#include "kelbo/ui/UIVerticalGroup.h"

#include "core/Log.h"
#include "ui/RectTransform.h"

namespace Kelbo {

void UIVerticalGroup::Align() {
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (!_rectTransform || !alignCmd) {
        engine::Log::Error("UIVerticalGroup on " + name() + " needs a UI rectangle and an alignment");
        return;
    }
    alignCmd->Align(*_rectTransform);
}

}  // namespace Kelbo
