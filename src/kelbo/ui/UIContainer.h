#pragma once
// Screen-level building blocks. A container shows itself by activating its object, announcing it
// (onShow) and playing its Show animations; it hides by playing its Hide animations, announcing it
// (onHide) and deactivating its object. A view is a container with a name, found by the UI manager.
//
// The routines guard their container by weak handle: one whose container is destroyed while it runs
// ends without touching it. Main thread only.
#include <string>

#include "core/Routine.h"
#include "kelbo/ui/UIAnimationController.h"
#include "ui/Event.h"

namespace Kelbo {

class UIContainer : public UIAnimationController {
public:
    engine::Event<> onShow;
    engine::Event<> onHide;

    // Activate, onShow, then the Show animations to their end.
    virtual engine::Routine ShowCoroutine();
    // The Hide animations to their end, onHide, then deactivate.
    virtual engine::Routine HideCoroutine();
};

class UIView : public UIContainer {
public:
    std::string viewName;
};

}  // namespace Kelbo
