#pragma once
// UI framework tests: the engine's UI fixture (headless platform, canvas helpers, simulated taps) plus
// elements with a canvas group, and a log of what callbacks and events saw.
#include <string>
#include <vector>

#include "engine/ui_fixture.h"
#include "kelbo/tessary/Tessary.h"
#include "ui/CanvasGroup.h"

namespace kelbo_ui_testing {

class FrameworkTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }

    // A UI element of `size` at the canvas centre with an image (so taps reach it) and a canvas group.
    engine::GameObject* Element(const std::string& name, engine::Vector2 size = {200, 100},
                                engine::Component* parent = nullptr) {
        auto* image = Box(parent ? parent : canvas, name, {0, 0}, size);
        image->gameObject().AddComponent<engine::CanvasGroup>();
        return &image->gameObject();
    }

    // A string event that records what it was raised with.
    Kelbo::StringGameEvent* RecordingEvent(const std::string& prefix) {
        events_.push_back(std::make_unique<Kelbo::StringGameEvent>());
        auto* e = events_.back().get();
        e->AddListener(WUXLib::Callback<const std::string&>(
            [this, prefix](const std::string& v) { seen.push_back(prefix + ":" + v); }));
        return e;
    }

    engine::Canvas* canvas = nullptr;
    std::vector<std::string> seen;

private:
    std::vector<std::unique_ptr<Kelbo::StringGameEvent>> events_;
};

}  // namespace kelbo_ui_testing
