#pragma once
// A collider as a button: a press that began on the object's collider and is released over it raises
// onClick, unless the pointer is over a UI element of another object then. Main thread only.
#include "core/Component.h"
#include "ui/Event.h"

namespace Kelbo {

class ColliderBtn : public engine::Component {
public:
    engine::Event<> onClick;

    // True when a UI element of another object lies under the pointer now.
    bool IsPointerOverUIObject() const;

    void OnMouseUpAsButton() override;
};

}  // namespace Kelbo
