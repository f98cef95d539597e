#pragma once
// UI tests: the render fixture's headless platform (software renderer, input) and scene with its main
// camera, plus helpers that build canvases and elements and tap at screen points.
#include <string>
#include <vector>

#include "input/InputSimulator.h"
#include "render_fixture.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/PointerEvents.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"

namespace ui_testing {

// Records the pointer events it receives as "<object>:<kind>" into a shared log.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Add("exit"); }

private:
    void Add(const char* kind) { log_->push_back(gameObject().name() + ":" + kind); }
    std::vector<std::string>* log_;
};

class UiTest : public render_testing::RenderTest {
protected:
    // A root canvas over the screen with the portrait scaler (720 x 1280, matching the width).
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* go = engine::GameObject::Create<engine::RectTransform>(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<engine::CanvasScaler>();
        return canvas;
    }

    static engine::RectTransform* RT(engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(&c->transform());
    }

    // An image of `size` centred `offset` from its parent's centre.
    engine::Image* Box(engine::Component* parent, const std::string& name, engine::Vector2 offset,
                       engine::Vector2 size, engine::Color color = engine::Color::white()) {
        auto* go = engine::GameObject::Create<engine::RectTransform>(name, &parent->transform());
        auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    // An image stretched over its whole parent.
    engine::Image* Backdrop(engine::Component* parent, const std::string& name,
                            engine::Color color = engine::Color::clear()) {
        auto* image = Box(parent, name, {0, 0}, {0, 0}, color);
        RT(image)->SetAnchorMin({0, 0});
        RT(image)->SetAnchorMax({1, 1});
        return image;
    }

    // Press and release at a screen point, and run the frames that deliver them.
    void Tap(engine::Vector2 at) {
        sim.Tap(at);
        Frames(2);
    }

    engine::InputSimulator sim;
    std::vector<std::string> events;
};

}  // namespace ui_testing
