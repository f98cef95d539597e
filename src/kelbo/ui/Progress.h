#pragma once
// A progress value from 0 to 1 that tells its listeners of every accepted change (also of a change to the
// same value). The layout binds the visible bar (an image's fill, a slider) to `onValueChanged`.
#include "core/Component.h"
#include "kelbo/tessary/ResponseEvent.h"

namespace Kelbo {

class Progress : public engine::Component {
public:
    ResponseEvent<float> onValueChanged;  // editor

    float Value() const { return _value; }
    // Values outside 0 to 1, and NaN, are dropped: no change, no notification.
    void Value(float v);

protected:
    // Starts at 0, whatever was set before, and says so.
    void Start() override;

private:
    float _value = 0;
};

}  // namespace Kelbo
