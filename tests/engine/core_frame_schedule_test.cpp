// The frame runs its steps in the one order of core/FrameSchedule.h, whichever module was used first; and
// Engine.h's frame list is that table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Application.h"
#include "core/Engine.h"
#include "core/FrameSchedule.h"
#include "core/GameObject.h"
#include "core/MainThreadQueue.h"
#include "core/Routine.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "core/Wait.h"
#include "input/Input.h"
#include "input/InputSimulator.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "support/Fixture.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

using engine::FrameStep;
using engine::GameObject;
using engine::Vector2;

std::vector<std::string> gLog;
bool gRecording = false;
void Record(const std::string& what) {
    if (gRecording) gLog.push_back(what);
}

// Records the component hooks of the frame, and in its Update asks for a destruction and the quit.
class Probe : public engine::Component {
public:
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        Record("Update");
        if (!gRecording) return;
        engine::Object::Destroy(victim);
        engine::Application::Quit();
        Invoke("probe", 0, [] { Record("Invokes"); });
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnApplicationQuit() override { Record("Quit"); }
    void OnCollisionEnter2D(const engine::Collision2D&) override { Record("Physics"); }
    GameObject* victim = nullptr;
};

class Clickable : public engine::Component {
public:
    void OnMouseUpAsButton() override { Record("ColliderClicks"); }
};

class Victim : public engine::Component {
public:
    void OnDestroy() override { Record("Destruction"); }
};

engine::Routine EveryFrame() {
    for (;;) {
        co_await engine::NextFrame();
        Record("Routines");
    }
}

engine::Routine EveryEndOfFrame() {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        Record("EndOfFrameWaits");
    }
}

// Stands in the SDK pump's slot (its own tests are beside the stand-ins).
class PumpSlot : public engine::Subsystem {
public:
    PumpSlot() : engine::Subsystem(FrameStep::SdkPump) {}
    void PollEvents() override { Record("SdkPump"); }
};

// A button in the middle of a fresh canvas (under the pointer at 360, 640).
engine::Button* CentredButton() {
    auto* canvas = GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    auto* b = GameObject::Create<engine::RectTransform>("Button", &canvas->transform());
    dynamic_cast<engine::RectTransform*>(&b->transform())->SetSizeDelta({200, 200});
    b->AddComponent<engine::Image>();
    return b->AddComponent<engine::Button>();
}

enum class Module { Platform, Ui, Tween, Pump, Physics };

class FrameScheduleTest : public testing_support::EngineTest,
                          public ::testing::WithParamInterface<std::vector<Module>> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog.clear();
        gRecording = false;
        engine::SceneManager::CreateScene("Frame");
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    }

    void Use(Module m) {
        switch (m) {
            case Module::Platform:
                ASSERT_TRUE(engine::Platform::Install({}));  // input, the software renderer, audio
                engine::Graphics::AddDrawHook(100, [](engine::Painter&) { Record("Render"); });
                break;
            case Module::Ui:
                CentredButton()->onClick.AddListener([] { Record("UiEvents"); });
                break;
            case Module::Tween:
                engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 100.0f).OnUpdate([] {
                    Record("Tweens");
                });
                break;
            case Module::Pump:
                engine::Engine::AddSubsystem(&pumpSlot);
                break;
            case Module::Physics: {
                engine::Physics2D::Install();
                auto* floor = GameObject::Create("Floor");
                floor->transform().SetPosition({0, -0.5f, 0});
                floor->AddComponent<engine::BoxCollider2D>()->SetSize({20, 1});
                auto* pad = GameObject::Create("Pad");  // under the pointer, nearer the camera than the ball
                pad->transform().SetPosition({0, 0, -1});
                auto* box = pad->AddComponent<engine::BoxCollider2D>();
                box->SetSize({1, 1});
                box->SetIsTrigger(true);
                pad->AddComponent<Clickable>();
                break;
            }
        }
    }

    PumpSlot pumpSlot;  // Engine::Shutdown takes it out of its slot
};

TEST_P(FrameScheduleTest, EveryPhaseRunsInTheTablesOrderWhateverModuleWasUsedFirst) {
    for (Module m : GetParam()) Use(m);
    engine::InputSimulator sim;
    const Vector2 centre{360, 640};  // over the button and over the ball
    sim.Press(centre);
    Frames(2);

    // Set up for one frame that takes every step once.
    auto* probe = GameObject::Create("Probe");
    probe->transform().SetPosition({0, 0.4f, 0});  // a ball touching the floor: the contact begins next step
    probe->AddComponent<engine::Rigidbody2D>();
    probe->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    auto* p = probe->AddComponent<Probe>();
    p->victim = GameObject::Create("Victim");
    p->victim->AddComponent<Victim>();
    p->StartCoroutine(EveryFrame());
    p->StartCoroutine(EveryEndOfFrame());
    engine::MainThreadQueue::Post([] { Record("MainThreadQueue"); });
    sim.Release(centre);

    std::vector<std::string> observed;
    static std::vector<std::string>* sObserved;
    sObserved = &observed;
    engine::Engine::SetStepObserver(
        [](FrameStep s) { sObserved->push_back(engine::FrameSchedule::Info(s).name); });
    gRecording = true;
    Frames(1);
    gRecording = false;
    engine::Engine::SetStepObserver(nullptr);

    const std::vector<std::string> expected{"UiEvents",    "SdkPump",        "MainThreadQueue", "Start",
                                            "FixedUpdate", "Physics",        "Update",          "Routines",
                                            "Tweens",      "ColliderClicks", "Invokes",         "LateUpdate",
                                            "Destruction", "Render",         "EndOfFrameWaits", "Quit"};
    EXPECT_EQ(gLog, expected);
    // With every module installed, every step of the table ran, each once, in the table's order.
    std::vector<std::string> table;
    for (const auto& info : engine::FrameSchedule::steps()) table.emplace_back(info.name);
    EXPECT_EQ(observed, table);
}

INSTANTIATE_TEST_SUITE_P(FirstUse, FrameScheduleTest,
                         ::testing::Values(std::vector<Module>{Module::Platform, Module::Ui, Module::Tween,
                                                               Module::Pump, Module::Physics},
                                           std::vector<Module>{Module::Physics, Module::Pump, Module::Tween,
                                                               Module::Ui, Module::Platform}),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("PlatformFirst")
                                                    : std::string("PlatformLast");
                         });

// The clocks advance first: a click handler, in the frame's events, reads the time of its own frame.
class FrameClockTest : public testing_support::EngineTest {};

TEST_F(FrameClockTest, AClickHandlerReadsTheTimeOfItsOwnFrame) {
    engine::SceneManager::CreateScene("Clock");
    ASSERT_TRUE(engine::Platform::Install({}));  // the input
    float clickedAt = -1;
    CentredButton()->onClick.AddListener([&clickedAt] { clickedAt = engine::Time::time(); });
    engine::InputSimulator sim;
    const Vector2 centre{360, 640};
    sim.Press(centre);
    Frames(3);
    sim.Release(centre);
    Frames(1);
    ASSERT_GE(clickedAt, 0) << "the button was not clicked";
    EXPECT_FLOAT_EQ(clickedAt, engine::Time::time());
    EXPECT_FLOAT_EQ(clickedAt, 4.0f / 60.0f);
}

// Engine.h's list between its markers is what the table describes.
TEST(FrameScheduleText, EngineHeaderListsTheTable) {
    // A test program finds no assets beside itself, so this is the source tree's folder.
    const auto header = std::filesystem::path(engine::Application::assetsPath()).parent_path() / "engine" /
                        "core" / "Engine.h";
    std::ifstream in(header);
    ASSERT_TRUE(in) << header;
    std::string line, block;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == "// frame-schedule-end") break;
        if (inside) block += line + "\n";
        if (line == "// frame-schedule-begin") inside = true;
    }
    EXPECT_EQ(block, engine::FrameSchedule::Describe())
        << "paste FrameSchedule::Describe() between the markers of engine/core/Engine.h";
}

}  // namespace
