/*
 * Connects pointer events and keys to one DrawTex. Awake registers the stroke callbacks, Start
 * makes the canvas, and Update turns key presses into brush and colour changes.
 */
#include "wuxlib/draw/demo/DemoManager.h"

#include "input/Input.h"
#include "ui/EventTrigger.h"
#include "wuxlib/common/Master.h"

namespace WUXLib {

void DemoManager::Awake() {
    // The callbacks hold a handle and test it before use, so an event arriving after the component
    // is gone does nothing.
    engine::Handle<DemoManager> self(this);
    Master::AddEventTriggerListener(*eventTrigger, engine::EventTriggerType::PointerDown,
                                    [self](engine::PointerEventData&) {
                                        if (self) self->drawTexIns.StartDrawSession();
                                    });
    Master::AddEventTriggerListener(*eventTrigger, engine::EventTriggerType::Drag,
                                    [self](engine::PointerEventData&) {
                                        if (self) self->drawTexIns.UpdateDraw();
                                    });
}

void DemoManager::Start() {
    drawTexIns.Setup({1000, 800}, brush0);
    // Has to follow Setup, which puts the size back to 1.
    drawTexIns.SetBrushSize(0.3f);
}

void DemoManager::Update() {
    using engine::Input;
    using engine::KeyCode;
    // Changing the brush does not recolour the paint; its alpha is picked up at the next colour
    // key.
    if (Input::GetKeyDown(KeyCode::A)) drawTexIns.SetBrush(brush0);
    if (Input::GetKeyDown(KeyCode::B)) drawTexIns.SetBrush(brush1);
    if (Input::GetKeyDown(KeyCode::C)) drawTexIns.SetBrush(brush2);
    if (Input::GetKeyDown(KeyCode::Alpha1)) drawTexIns.SetColor({1, 0, 0, 1});
    if (Input::GetKeyDown(KeyCode::Alpha2)) drawTexIns.SetColor({1, 0.9215686f, 0.0156863f, 1});
    if (Input::GetKeyDown(KeyCode::Alpha3)) drawTexIns.SetColor({0, 1, 0, 1});
}

}  // namespace WUXLib
