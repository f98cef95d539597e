/*
 * Both ways of changing the value store it first, then notify the listeners.
 */
#include "kelbo/ui/Progress.h"

namespace Kelbo {

void Progress::Value(float v) {
    if (!(v >= 0 && v <= 1)) return;  // also refuses NaN
    _value = v;
    onValueChanged.Invoke(v);
}

void Progress::Start() {
    _value = 0;
    onValueChanged.Invoke(0);
}

}  // namespace Kelbo
