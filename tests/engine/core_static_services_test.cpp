/*
 * Checks that nothing one engine run changes in static state reaches the next run of the same
 * process. The first two tests cover the registry behind this: functions registered by name run at
 * Shutdown, the newest first. The parameterized test then takes a table of pairs, one function
 * that dirties some state and one that looks for it. It runs the first before a Shutdown and Init
 * and the second after, so both halves of a pair must speak of the same state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Application.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/StaticServices.h"
#include "input/Input.h"
#include "render/Graphics.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "ui/Screen.h"

namespace {

using engine::Engine;

// At namespace scope because the registered lambda stays in the registry after the test body has
// ended and runs again at later shutdowns.
int gResets = 0;

TEST(StaticServices, ARegisteredResetRunsAtEveryShutdownAndANameRegistersOnce) {
    engine::LogCapture quiet;
    gResets = 0;
    engine::StaticServices::Register("test::Counter", [] { ++gResets; });
    engine::StaticServices::Register("test::Counter", [] { gResets += 100; });  // ignored: the name is taken
    const auto names = engine::StaticServices::names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "test::Counter"), 1);
    Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    Engine::Shutdown();
    // Had the second registration been accepted as well, the count would be 101 here; had it
    // replaced the first, 100.
    EXPECT_EQ(gResets, 1);
    Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    Engine::Shutdown();
    // The second run registered nothing, so a count of 2 shows that a registration outlives the
    // Shutdown that ran it.
    EXPECT_EQ(gResets, 2);
}

TEST(StaticServices, ShutdownRunsTheResetsTheLastRegisteredFirst) {
    engine::LogCapture quiet;
    // Static, so the lambdas can use it without a capture and it is still there when later
    // shutdowns in this process call them again.
    static std::vector<std::string> order;
    order.clear();
    engine::StaticServices::Register("test::Older", [] { order.push_back("Older"); });
    engine::StaticServices::Register("test::Newer", [] { order.push_back("Newer"); });
    Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    Engine::Shutdown();
    EXPECT_EQ(order, (std::vector<std::string>{"Newer", "Older"}));
}

engine::Handle<engine::GameObject> gEarlier;  // a handle kept from an earlier run

// State a run may leave behind, and the test that it is back at the start after Shutdown and Init.
struct LeftoverCase {
    const char* name;
    std::function<void()> change;
    // May itself create objects or step the engine, so it is called once, in the second run, and
    // returns true when no trace of change() is left.
    std::function<bool()> fresh;
};

const LeftoverCase kLeftovers[] = {
    {"ScreenSize", [] { engine::Screen::SetResolution(1080, 2400); },
     [] { return engine::Screen::width() == 720 && engine::Screen::height() == 1280; }},
    {"ScreenDensityAndInsets",
     [] {
         engine::Screen::SetDpi(440);
         engine::Screen::SetSafeAreaInsets({.left = 0, .right = 0, .top = 80, .bottom = 40});
     },
     [] {
         // The density is compared with the changed value and not with a fixed default.
         return engine::Screen::safeAreaInsets() == engine::SafeAreaInsets{} && engine::Screen::dpi() != 440;
     }},
    {"FrameRate", [] { engine::Application::SetTargetFrameRate(30); },
     [] { return engine::Application::targetFrameRate() == 60; }},
    {"AllowedLinks", [] { engine::Application::SetAllowedUrls({"https://example.org/"}); },
     [] { return !engine::Application::OpenURL("https://example.org/"); }},
    {"PauseListeners", [] { engine::Application::paused.Add([](bool) {}); },
     [] { return engine::Application::paused.size() == 0; }},
    {"PausedAndQuitting",
     [] {
         engine::Application::NotifyPause(true);
         engine::Application::Quit();
     },
     [] { return !engine::Application::isPaused() && !engine::Application::quitRequested(); }},
    {"SortingLayers", [] { engine::SortingLayer::Add("Leftover"); },
     [] { return engine::SortingLayer::NameToID("Leftover") == 0; }},
    {"PendingInput",
     [] {
         // No frame runs between this press and Shutdown, so the event is still queued when the
         // first run ends.
         engine::Input::PointerDownAt(1, 0, {10, 10});
     },
     [] {
         // One frame is needed for a leftover press to turn into a touch; without it the count
         // would be 0 either way.
         Engine::Step(1.0f / 60);
         return engine::Input::touchCount() == 0;
     }},
    {"ActiveRenderTarget",
     [] {
         // Static keeps the texture alive past Shutdown. A null active target is then due to the
         // reset and not to the texture being destroyed.
         static const auto target = engine::RenderTexture::Create(4, 4);
         engine::RenderTexture::SetActive(target.get());
     },
     [] { return engine::RenderTexture::active() == nullptr; }},
    {"ObjectSlots",
     [] {
         // These three keep "Kept" out of the first two slots, which "First" takes in the next
         // run, so the old handle is tried on a slot that is still empty.
         for (int i = 0; i < 3; ++i) engine::GameObject::Create("Earlier");
         gEarlier = engine::GameObject::Create("Kept");
     },
     [] {
         // Slots are handed out from the first again (the object and its transform take the first two), and
         // the earlier handle finds nothing in its slot.
         const auto* first = engine::GameObject::Create("First");
         const uint32_t slots[] = {first->GetInstanceID(), first->transform().GetInstanceID()};
         // The larger of the two being 2 leaves the order of object and transform open: 1 and 2
         // pass as well as 2 and 1.
         return std::max(slots[0], slots[1]) == 2 && gEarlier.Get() == nullptr;
     }},
    {"DrawHooks",
     [] { engine::Graphics::AddDrawHook(0, [](engine::Painter&) { throw std::runtime_error("left"); }); },
     [] {
         // A hook left behind would throw during the frame; an empty log shows that none did.
         engine::LogCapture log;
         engine::Graphics::RenderFrame();
         return log.lines().empty();
     }},
};

class StaticLeftovers : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(StaticLeftovers, AreGoneAfterShutdownAndInit) {
    engine::LogCapture quiet;
    Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    engine::Engine::AddSubsystem(&engine::Input::subsystem());
    GetParam().change();
    Engine::Shutdown();
    Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    // Added in both runs, so that PendingInput meets a working input subsystem after the restart
    // too.
    engine::Engine::AddSubsystem(&engine::Input::subsystem());
    EXPECT_TRUE(GetParam().fresh());
    Engine::Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Engine, StaticLeftovers, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
