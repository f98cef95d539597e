#include "kelbo/ui/UIProgressStaticElements.h"

#include <cmath>
#include <limits>

namespace Kelbo {

int32_t UIProgressStaticElements::LastLitIndex(float value, size_t count) {
    const float step = 1.0f / static_cast<float>(count);
    const float k = std::floor(value / step);
    // A float-to-int conversion outside the range is undefined; such values (and NaN) light nothing, as
    // the platform's own conversion of an out-of-range value to its smallest integer would.
    constexpr float kLimit = 2147483648.0f;  // 2^31
    if (!(k >= -kLimit && k < kLimit)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(k);
}

void UIProgressStaticElements::SetValue(float value) {
    const int32_t k = LastLitIndex(value, elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        if (engine::GameObject* element = elements[i].Get()) element->SetActive(static_cast<int64_t>(i) <= k);
}

}  // namespace Kelbo
