#include "core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "core/StaticServices.h"
#include "core/Time.h"

namespace engine {

void RunDueInvokes();  // Component.cpp
void ClearInvokes();

namespace {
struct DelayedDestroy {
    Handle<Object> target;
    double due;
};

struct State {
    bool initialized = false;
    bool frozen = false;
    bool quitSent = false;
    std::vector<Subsystem*> subsystems;
    std::vector<Component*> enabled;  // tombstoned on disable, compacted at the end of the frame
    size_t tombstones = 0;
    std::vector<Handle<Component>> pendingStart;
    std::vector<Handle<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroy;
    int buildDepth = 0;
    std::vector<Handle<Component>> buildQueue;
    double fixedAccumulator = 0;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

bool Engine::initialized() { return S().initialized; }

void Engine::Init(const EngineOptions& options) {
    if (S().initialized) Shutdown();
    auto& s = S();
    s.initialized = true;
    Application::SetHeadless(options.headless);
    Application::quitRequested_ = false;
    Application::paused_ = false;
    if (!options.saveDir.empty()) Application::SetPersistentDataPath(options.saveDir);
    Random::InitState(options.seed != 0 ? options.seed
                                        : static_cast<uint32_t>(
                                              std::chrono::steady_clock::now().time_since_epoch().count()));
    Time::time_ = Time::unscaledTime_ = Time::fixedTime_ = 0;
    Time::deltaTime_ = Time::unscaledDeltaTime_ = Time::realDeltaTime_ = 0;
    Time::timeScale_ = 1;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
}

void Engine::Shutdown() {
    auto& s = S();
    for (auto* sub : std::vector<Subsystem*>(s.subsystems)) sub->Shutdown();
    s.subsystems.clear();
    SceneManager::Reset();
    Routines().Clear();
    Tasks().Clear();
    ClearInvokes();
    Resources::Clear();
    MainThreadQueue::Drain();
    s.enabled.clear();
    s.tombstones = 0;
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.delayedDestroy.clear();
    s.buildQueue.clear();
    s.buildDepth = 0;
    s.fixedAccumulator = 0;
    s.frozen = false;
    s.quitSent = false;
    StaticServices::ResetAll();
    s.initialized = false;
}

void Engine::AddSubsystem(Subsystem* subsystem) {
    auto& list = S().subsystems;
    if (std::find(list.begin(), list.end(), subsystem) == list.end()) list.push_back(subsystem);
}

void Engine::RemoveSubsystem(Subsystem* subsystem) { std::erase(S().subsystems, subsystem); }

void Engine::SetFrozen(bool frozen) { S().frozen = frozen; }
bool Engine::frozen() { return S().frozen; }

void Engine::ReportException(Component* c, const char* hook, const char* what) {
    std::string who = c && c->gameObject_ ? c->gameObject().name() : std::string("?");
    Log::Error(std::string(hook) + " of " + who + " threw: " + what);
}

void Engine::ComponentEnabled(Component* c) {
    auto& s = S();
    if (c->listIndex_ < 0) {
        c->listIndex_ = static_cast<int>(s.enabled.size());
        s.enabled.push_back(c);
    }
    if (!c->started_) s.pendingStart.emplace_back(c);
}

void Engine::ComponentDisabled(Component* c) {
    auto& s = S();
    if (c->listIndex_ >= 0) {
        s.enabled[c->listIndex_] = nullptr;
        c->listIndex_ = -1;
        ++s.tombstones;
    }
}

void Engine::ForEachEnabled(void (*fn)(Component&, void*), void* ctx) {
    auto& list = S().enabled;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) fn(*list[i], ctx);
}

void Engine::BeginBuild() { ++S().buildDepth; }
bool Engine::building() { return S().buildDepth > 0; }
void Engine::QueueAwake(Component* c) { S().buildQueue.emplace_back(c); }

void Engine::EndBuild() {
    auto& s = S();
    if (--s.buildDepth > 0) return;
    auto batch = std::move(s.buildQueue);
    s.buildQueue.clear();
    // Awake for the whole tree first, then OnEnable, so that Awake may look up sibling objects.
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c || c->awoken_ || !c->gameObject().activeInHierarchy()) continue;
        c->awoken_ = true;
        Guard(c, "Awake", [c] { c->Awake(); });
    }
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c || !c->awoken_ || c->enableSent_ || !c->enabled_ || !c->gameObject().activeInHierarchy())
            continue;
        c->enableSent_ = true;
        ComponentEnabled(c);
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void Engine::RequestDestroy(Object* obj, float delay) {
    auto& s = S();
    if (delay > 0) {
        s.delayedDestroy.push_back({Handle<Object>(obj), Time::timeAsDouble() + delay});
        return;
    }
    if (obj->destroyRequested_) return;
    obj->destroyRequested_ = true;
    s.destroyQueue.emplace_back(obj);
}

void Engine::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        Handle<GameObject> self(go);
        // Hooks, children first: OnDisable then OnDestroy of each object's components.
        std::vector<GameObject*> order;
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            order.push_back(g);
            Transform& t = g->transform();
            for (int i = 0; i < t.childCount(); ++i) stack.push_back(&t.GetChild(i)->gameObject());
        }
        std::vector<Handle<Component>> comps;
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            Routines().StopAllForObject(*it);
            for (auto& c : (*it)->components_) comps.emplace_back(c.get());
        }
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c || !c->enableSent_) continue;
            c->enableSent_ = false;
            ComponentDisabled(c);
            Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c || !c->awoken_ || c->isTransform_) continue;
            c->awoken_ = false;  // OnDestroy once
            Routines().StopAllFor(c);
            Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
        GameObject* alive = self.Get();
        if (!alive) return;  // a hook destroyed it already
        Transform& t = alive->transform();
        std::unique_ptr<GameObject> owned;
        if (t.parent()) {
            owned = t.parent()->Detach(alive);
        } else if (Scene* scene = alive->scene()) {
            auto& roots = scene->roots_;
            auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == alive; });
            if (it != roots.end()) {
                owned = std::move(*it);
                roots.erase(it);
            }
        }
        owned.reset();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->isTransform_) {
            Log::Error("a Transform cannot be destroyed on its own (" + c->gameObject().name() + ")");
            return;
        }
        Handle<Component> h(c);
        if (c->enableSent_) {
            c->enableSent_ = false;
            ComponentDisabled(c);
            Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
        if ((c = h.Get()) && c->awoken_) {
            c->awoken_ = false;
            Routines().StopAllFor(c);
            Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
        if ((c = h.Get())) c->gameObject().RemoveComponent(c);
        return;
    }
    delete obj;  // a bare Object made with new
}

void Engine::RunPendingStarts() {
    auto& s = S();
    auto batch = std::move(s.pendingStart);
    s.pendingStart.clear();
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c || c->started_ || !c->enableSent_) continue;
        c->started_ = true;
        Engine::Guard(c, "Start", [c] { c->Start(); });
    }
}

void Engine::ProcessDestruction() {
    auto& s = S();
    const double now = Time::timeAsDouble();
    for (auto& d : s.delayedDestroy)
        if (d.due <= now) {
            if (Object* o = d.target.Get()) Object::Destroy(o);
            d.target.Reset();
        }
    std::erase_if(s.delayedDestroy, [](const DelayedDestroy& d) { return !d.target.Get(); });
    // OnDestroy may ask for more destruction; the bound keeps a runaway chain from hanging the frame.
    for (int round = 0; round < 64 && !s.destroyQueue.empty(); ++round) {
        auto batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& h : batch)
            if (Object* o = h.Get()) Engine::DestroyNow(o);
    }
}

void Engine::CompactEnabled() {
    auto& s = S();
    if (s.tombstones < 64 && s.tombstones * 4 < s.enabled.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < s.enabled.size(); ++r) {
        Component* c = s.enabled[r];
        if (!c) continue;
        c->listIndex_ = static_cast<int>(w);
        s.enabled[w++] = c;
    }
    s.enabled.resize(w);
    s.tombstones = 0;
}

template <class Hook>
void Engine::ForEachStarted(const char* name, Hook hook) {
    auto& list = S().enabled;
    for (size_t i = 0; i < list.size(); ++i) {  // the list may grow during the loop
        Component* c = list[i];
        if (!c || !c->started_) continue;  // components enabled this frame wait for their Start
        Guard(c, name, [&] { hook(*c); });
    }
}

void Engine::Step(float dt) {
    auto& s = S();
    if (dt < 0) dt = 0;
    ++Time::frameCount_;
    Time::realDeltaTime_ = dt;
    Time::unscaledDeltaTime_ = s.frozen ? 0 : dt;

    // 1. events
    for (auto* sub : std::vector<Subsystem*>(s.subsystems)) sub->PollEvents();
    MainThreadQueue::Drain();
    if (s.frozen) {
        Time::deltaTime_ = 0;
        for (auto* sub : std::vector<Subsystem*>(s.subsystems)) sub->Render();
        return;
    }
    Time::unscaledTime_ += dt;
    Time::deltaTime_ = dt * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    SceneManager::AdvanceOperations();

    // 2. Start
    RunPendingStarts();

    // 3. fixed steps
    s.fixedAccumulator += Time::deltaTime_;
    int steps = 0;
    while (s.fixedAccumulator >= Time::fixedDeltaTime_ - 1e-7 && steps < Time::kMaxFixedStepsPerFrame) {
        Time::inFixedStep_ = true;
        ForEachStarted("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (auto* sub : std::vector<Subsystem*>(s.subsystems)) sub->FixedStep(Time::fixedDeltaTime_);
        Time::inFixedStep_ = false;
        Time::fixedTime_ += Time::fixedDeltaTime_;
        s.fixedAccumulator -= Time::fixedDeltaTime_;
        ++steps;
    }
    if (steps == Time::kMaxFixedStepsPerFrame && s.fixedAccumulator > Time::fixedDeltaTime_)
        s.fixedAccumulator = 0;  // too far behind: drop the backlog rather than spiral

    // 4. Update, routines, tasks, tweens, invocations
    ForEachStarted("Update", [](Component& c) { c.Update(); });
    Routines().Resume(false);
    Tasks().Resume(false);
    for (auto* sub : std::vector<Subsystem*>(s.subsystems)) sub->Animate();
    RunDueInvokes();

    // 5. LateUpdate
    ForEachStarted("LateUpdate", [](Component& c) { c.LateUpdate(); });

    // 6. destruction
    ProcessDestruction();
    CompactEnabled();

    // 7. render, end of frame
    for (auto* sub : std::vector<Subsystem*>(s.subsystems)) sub->Render();
    Routines().Resume(true);
    Tasks().Resume(true);

    if (Application::quitRequested_ && !s.quitSent) {
        s.quitSent = true;
        ForEachEnabled(
            [](Component& c, void*) { Guard(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); },
            nullptr);
        Application::quitting.Invoke();
    }
}

void Engine::Run(long long maxFrames) {
    auto& s = S();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long long frame = 0; !s.quitSent; ++frame) {
        if (maxFrames > 0 && frame == maxFrames - 1) Application::Quit();
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        if (Application::isHeadless()) {
            Step(1.0f / static_cast<float>(fps));
            continue;
        }
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(std::min(dt, 0.1f));
        auto frameEnd = now + std::chrono::microseconds(1000000 / fps);
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
}

}  // namespace engine
