#pragma once
// The mean of several progress values, reported whenever one of them reports, while the group is enabled.
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "kelbo/ui/Progress.h"

namespace Kelbo {

class ProgressGroup : public engine::Component {
public:
    // Editor fields.
    std::vector<engine::Handle<Progress>> progresses;  // at least one
    ResponseEvent<float> onValueChanged;

    float Value() const { return CalculateProgressValue(); }
    // The members' mean in single precision (NaN for a group without members; gone members count 0).
    float CalculateProgressValue() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChildrenValueChanged(float value);
};

}  // namespace Kelbo
