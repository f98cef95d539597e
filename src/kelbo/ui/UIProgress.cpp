/*
 * Enabling subscribes SetValue without calling it, so the group reaches the display only from its
 * next report on.
 */
#include "kelbo/ui/UIProgress.h"

namespace Kelbo {

void UIProgress::OnEnable() {
    if (ProgressGroup* group = progressGroup.Get())
        group->onValueChanged.AddListener(WUXLib::Callback<float>(this, &UIProgress::SetValue));
}

void UIProgress::OnDisable() {
    if (ProgressGroup* group = progressGroup.Get())
        group->onValueChanged.RemoveListener(WUXLib::Callback<float>(this, &UIProgress::SetValue));
}

}  // namespace Kelbo
