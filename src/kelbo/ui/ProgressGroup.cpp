/*
 * Computes the mean afresh from the members' current values at each request or report; nothing is
 * cached.
 */
#include "kelbo/ui/ProgressGroup.h"

namespace Kelbo {

float ProgressGroup::CalculateProgressValue() const {
    float sum = 0;
    // A gone member adds nothing but stays in the divisor: 1, 0.5 and one gone give 1.5 / 3 = 0.5.
    for (const auto& p : progresses)
        if (const Progress* member = p.Get()) sum += member->Value();
    return sum / static_cast<float>(progresses.size());
}

void ProgressGroup::OnEnable() {
    for (auto& p : progresses)
        if (Progress* member = p.Get())
            member->onValueChanged.AddListener(
                WUXLib::Callback<float>(this, &ProgressGroup::OnChildrenValueChanged));
}

void ProgressGroup::OnDisable() {
    for (auto& p : progresses)
        if (Progress* member = p.Get())
            member->onValueChanged.RemoveListener(
                WUXLib::Callback<float>(this, &ProgressGroup::OnChildrenValueChanged));
}

// The argument is not needed: the sender stored it before notifying.
void ProgressGroup::OnChildrenValueChanged(float /*value*/) {
    onValueChanged.Invoke(CalculateProgressValue());
}

}  // namespace Kelbo
