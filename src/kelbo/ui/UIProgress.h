#pragma once
// A display that follows one progress group while it is enabled.
#include "core/Component.h"
#include "core/Object.h"
#include "kelbo/ui/ProgressGroup.h"

namespace Kelbo {

class UIProgress : public engine::Component {
public:
    engine::Handle<ProgressGroup> progressGroup;  // editor

    virtual void SetValue(float value) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kelbo
