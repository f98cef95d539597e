// Cost of the UI each frame: a heads-up display and an open panel (two canvases, 60 images, 12 labels,
// 8 buttons), drawn by the software renderer into the 720 x 1280 frame, and with the null device (the
// UI's own work: layout, meshes, text caching, without filling pixels); pointer raycasts over it; and a
// label whose text changes every frame (a running score).
#include <benchmark/benchmark.h>

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "input/InputSimulator.h"
#include "render/Camera.h"
#include "render/Draw.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "render/Sprite.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using namespace engine;

RectTransform* Place(GameObject* go, Vector2 at, Vector2 size) {
    auto* rt = dynamic_cast<RectTransform*>(&go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

Canvas* MakeCanvas(const char* name, int order) {
    auto* go = GameObject::Create<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    go->AddComponent<CanvasScaler>();
    return canvas;
}

Text* Label(Transform* parent, Vector2 at, const std::string& text) {
    auto* go = GameObject::Create<RectTransform>("Label", parent);
    Place(go, at, {300, 80});
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(40);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetOutline(Color(0.3f, 0.2f, 0.1f), 3);
    return t;
}

// The HUD (icons, a score, menu buttons) and a records panel over it. Returns the score label.
Text* BuildScreens() {
    SceneManager::CreateScene("Bench");
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(6.4f);
    auto icon = Sprite::Create(Draw::Ball(96, Color(1, 0.7f, 0.5f), true));
    auto panel = Sprite::Create(Draw::Panel(256, 256, 40, Color(1, 0.95f, 0.9f), Color(0.9f, 0.6f, 0.5f), 6));

    Canvas* hud = MakeCanvas("HUD", 0);
    Text* score = Label(&hud->transform(), {0, 560}, "0");
    for (int i = 0; i < 30; ++i) {
        auto* go = GameObject::Create<RectTransform>("Icon", &hud->transform());
        Place(go, {-300.0f + static_cast<float>(i % 6) * 120, -500.0f + static_cast<float>(i / 6) * 90},
              {80, 80});
        go->AddComponent<Image>()->SetSprite(icon);
    }
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create<RectTransform>("Menu", &hud->transform());
        Place(go, {-270.0f + static_cast<float>(i) * 180, 450}, {140, 80});
        go->AddComponent<Image>()->SetSprite(panel);
        go->AddComponent<Button>();
        Label(&go->transform(), {0, 0}, "MENU");
    }

    Canvas* records = MakeCanvas("Record", 0);
    records->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.95f);
    auto* backdrop = GameObject::Create<RectTransform>("Backdrop", &records->transform());
    auto* br = dynamic_cast<RectTransform*>(&backdrop->transform());
    br->SetAnchorMin({0, 0});
    br->SetAnchorMax({1, 1});
    br->SetSizeDelta({0, 0});
    backdrop->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));
    auto* window = GameObject::Create<RectTransform>("Window", &records->transform());
    Place(window, {0, 0}, {600, 900});
    window->AddComponent<Image>()->SetSprite(panel);
    for (int i = 0; i < 6; ++i) {
        Label(&window->transform(), {-120, 330.0f - static_cast<float>(i) * 110},
              std::to_string(950 - i * 120));
        auto* go = GameObject::Create<RectTransform>("Row", &window->transform());
        Place(go, {140, 330.0f - static_cast<float>(i) * 110}, {200, 90});
        go->AddComponent<Image>()->SetSprite(icon);
    }
    for (int i = 0; i < 18; ++i) {
        auto* go = GameObject::Create<RectTransform>("Star", &window->transform());
        Place(go, {-250.0f + static_cast<float>(i % 6) * 100, -330.0f - static_cast<float>(i / 6) * 30},
              {24, 24});
        go->AddComponent<Image>()->SetColor(Color(1, 0.85f, 0.2f));
    }
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create<RectTransform>("Tab", &window->transform());
        Place(go, {-225.0f + static_cast<float>(i) * 150, 420}, {130, 60});
        go->AddComponent<Image>()->SetSprite(panel);
        go->AddComponent<Button>();
    }
    return score;
}

struct Session {
    // `pixels`: the platform's software renderer; otherwise only the frame loop's drawing with the null
    // device.
    explicit Session(bool pixels = true) {
        Engine::Init({.headless = true, .seed = 7, .saveDir = ""});
        if (pixels)
            Platform::Install({});
        else
            Engine::AddSubsystem(&Graphics::subsystem());
        score = BuildScreens();
        for (int i = 0; i < 3; ++i) Engine::Step(1.0f / 60);  // labels rasterised once
    }
    ~Session() { Engine::Shutdown(); }
    LogCapture quiet;
    Text* score = nullptr;
};

// A whole frame with both screens up and nothing changing (argument 0: null device).
void BM_FrameWithHudAndPanel(benchmark::State& state) {
    Session s(state.range(0) != 0);
    for (auto _ : state) Engine::Step(1.0f / 60);
    state.SetLabel("ms per frame");
}
BENCHMARK(BM_FrameWithHudAndPanel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same frame with the score label changing every frame.
void BM_FrameWithChangingScore(benchmark::State& state) {
    Session s(state.range(0) != 0);
    int n = 0;
    for (auto _ : state) {
        s.score->SetText(std::to_string(n += 7));
        Engine::Step(1.0f / 60);
    }
    state.SetLabel("ms per frame");
}
BENCHMARK(BM_FrameWithChangingScore)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One raycast through both canvases at the screen centre (what a touch costs the event system).
void BM_RaycastAll(benchmark::State& state) {
    Session s;
    PointerEventData data;
    data.position = {360, 640};
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::current()->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

// A finger held down and moving over the panel: events every frame.
void BM_FrameWithDrag(benchmark::State& state) {
    Session s;
    InputSimulator sim;
    sim.Press({300, 640});
    Engine::Step(1.0f / 60);
    float x = 300;
    for (auto _ : state) {
        x = x > 420 ? 300 : x + 3;
        sim.Move({x, 640});
        Engine::Step(1.0f / 60);
    }
    state.SetLabel("ms per frame");
}
BENCHMARK(BM_FrameWithDrag)->Unit(benchmark::kMillisecond);

}  // namespace
