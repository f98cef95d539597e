#pragma once
// A row of objects that light up step by step: with m elements, min(m, k + 1) are active where
// k = floor(value / (1 / m)), so one is lit at 0 and all from (m - 1) / m on. A negative value lights none,
// and so do NaN and values too large for the step count (they would not fit a 32-bit count).
#include <cstdint>
#include <vector>

#include "core/GameObject.h"
#include "kelbo/ui/UIProgress.h"

namespace Kelbo {

class UIProgressStaticElements : public UIProgress {
public:
    std::vector<engine::Handle<engine::GameObject>> elements;  // editor, in display order

    void SetValue(float value) override;
    // The last lit index k for `value` over `count` elements (INT32_MIN when nothing can be lit).
    static int32_t LastLitIndex(float value, size_t count);

protected:
    void Start() override { SetValue(0); }
};

}  // namespace Kelbo
