#pragma once
// The drawing demonstration: a DrawTex driven by an event trigger (press starts a stroke, drag continues
// it), brushes A, B and C and colours 1 (red), 2 (yellow) and 3 (green) from the keyboard.
#include "core/Component.h"
#include "core/Object.h"
#include "wuxlib/draw/DrawTex.h"

namespace engine {
class EventTrigger;
}

namespace WUXLib {

class DemoManager : public engine::Component {
public:
    DrawTex drawTexIns;
    BrushStats brush0, brush1, brush2;
    engine::Handle<engine::EventTrigger> eventTrigger;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace WUXLib
