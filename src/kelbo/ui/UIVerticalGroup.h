#pragma once
// Places its active children one under the other inside its own rectangle, by its alignment strategy,
// when Align is called (nothing triggers it by itself). Main thread only.
#include <memory>

#include "core/Component.h"
#include "kelbo/ui/TAlign.h"

namespace engine {
class RectTransform;
}

namespace Kelbo {

class UIVerticalGroup : public engine::Component {
public:
    std::unique_ptr<TAlign> alignCmd;

    void Align();

private:
    engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace Kelbo
