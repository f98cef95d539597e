/*
 * Tracks enabled components and deferred work in one shared State, and runs component hooks from
 * it. ComponentEnabled lists a component and queues its Start; RunPendingStarts then marks it
 * started, which lets CallStarted reach it. ProcessDestruction passes requested objects to
 * DestroyNow and compacts the lists last. Until then a removed component leaves a null slot, so
 * loops that walk by index keep their place while hooks enable, disable or destroy things.
 * Deferred queues hold handles, which are checked for null before use because the target may have
 * died meanwhile.
 */
#include "core/Lifecycle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "core/Time.h"

namespace engine {

namespace {
struct DelayedDestroy {
    Handle<Object> target;
    // Absolute time: a request at 10.0 with a delay of 2.5 is due at 12.5.
    double due;
};

// Components in enabling order, tombstoned (null) on removal and compacted at the end of the frame.
struct ComponentList {
    std::vector<Component*> items;
    size_t tombstones = 0;

    // `index` is the component's own record of its slot; a negative value means it is not listed,
    // so adding twice has no effect.
    void Add(Component* c, int& index) {
        if (index >= 0) return;
        index = static_cast<int>(items.size());
        items.push_back(c);
    }
    void Remove(int& index) {
        if (index < 0) return;
        items[static_cast<size_t>(index)] = nullptr;
        index = -1;
        ++tombstones;
    }
    // `indexOf` gives a component's index field for this list.
    template <class IndexOf>
    void Compact(IndexOf indexOf) {
        // Waits until there are 64 tombstones or they fill a quarter of the list: 10 in 100 are
        // left alone, while 25 in 100 or 64 in 1000 trigger the rewrite.
        if (tombstones < 64 && tombstones * 4 < items.size()) return;
        size_t w = 0;
        for (Component* c : items) {
            if (!c) continue;
            // The stored index must follow the move, or a later Remove would null another
            // component's slot.
            indexOf(*c) = static_cast<int>(w);
            items[w++] = c;
        }
        items.resize(w);
        tombstones = 0;
    }
};

struct State {
    ComponentList enabled;
    // Per FrameHook, the enabled components whose class may have it: the frame loops walk only these.
    ComponentList hooks[kFrameHookCount];
    std::vector<Handle<Component>> pendingStart;
    std::vector<Handle<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroy;
    // Builds nest; only the outermost EndBuild flushes buildQueue.
    int buildDepth = 0;
    std::vector<Handle<Component>> buildQueue;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

void Lifecycle::CompactEnabled() {
    auto& s = S();
    s.enabled.Compact([](Component& c) -> int& { return c.listIndex_; });
    for (int h = 0; h < kFrameHookCount; ++h)
        s.hooks[h].Compact([h](Component& c) -> int& { return c.hookIndex_[h]; });
}
// A component that outlived this would keep indices into the discarded lists, so Add would ignore
// it and Remove would write out of range.
void Lifecycle::Reset() { S() = State{}; }

void Lifecycle::ReportException(Component* c, const char* hook, const char* what) {
    std::string who = c && c->gameObject_ ? c->gameObject().name() : std::string("?");
    Log::Error(std::string(hook) + " of " + who + " threw: " + what);
}

void Lifecycle::ComponentEnabled(Component* c) {
    auto& s = S();
    s.enabled.Add(c, c->listIndex_);
    for (int h = 0; h < kFrameHookCount; ++h)
        if (!c->Lacks(static_cast<FrameHook>(h))) s.hooks[h].Add(c, c->hookIndex_[h]);
    // Disabling and re-enabling before Start queues the component twice; the started_ test in
    // RunPendingStarts drops the second entry.
    if (!c->started_) s.pendingStart.emplace_back(c);
}

void Lifecycle::ComponentDisabled(Component* c) {
    auto& s = S();
    s.enabled.Remove(c->listIndex_);
    for (int h = 0; h < kFrameHookCount; ++h) s.hooks[h].Remove(c->hookIndex_[h]);
}

// Leaves the component in `enabled` and its other hook lists. Works from inside the hook loop,
// which skips null slots.
void Lifecycle::HookMissing(Component* c, FrameHook hook) {
    S().hooks[static_cast<int>(hook)].Remove(c->hookIndex_[static_cast<int>(hook)]);
}

void Lifecycle::ForEachEnabled(void (*fn)(Component&, void*), void* ctx) {
    auto& list = S().enabled.items;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) fn(*list[i], ctx);
}

void Lifecycle::BeginBuild() { ++S().buildDepth; }
bool Lifecycle::building() { return S().buildDepth > 0; }
void Lifecycle::QueueAwake(Component* c) { S().buildQueue.emplace_back(c); }

void Lifecycle::EndBuild() {
    auto& s = S();
    if (--s.buildDepth > 0) return;
    // The depth is already zero here, so components that these hooks add are awoken at once and
    // don't join the batch.
    auto batch = std::move(s.buildQueue);
    s.buildQueue.clear();
    // Awake for the whole tree first, then OnEnable, so that Awake may look up sibling objects.
    for (auto& h : batch) {
        Component* c = h.Get();
        // A component on an inactive object is passed over with awoken_ still false, so
        // PropagateActive wakes it when the object becomes active.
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

void Lifecycle::RequestDestroy(Object* obj, float delay) {
    auto& s = S();
    if (delay > 0) {
        s.delayedDestroy.push_back({Handle<Object>(obj), Time::timeAsDouble() + delay});
        return;
    }
    // Queues an object once however often it is requested. Delayed requests don't set the flag, so
    // an immediate one can still overtake them.
    if (obj->destroyRequested_) return;
    obj->destroyRequested_ = true;
    s.destroyQueue.emplace_back(obj);
}

void Lifecycle::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        Handle<GameObject> self(go);
        // Hooks, children first: OnDisable then OnDestroy of each object's components.
        std::vector<GameObject*> order;
        std::vector<GameObject*> stack{go};
        // Lists parents before their descendants, so the reverse walk below gets children first.
        // For R with children A and B, where A has child A1, the order is R, B, A, A1, and hooks
        // run A1, A, B, R.
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            order.push_back(g);
            Transform& t = g->transform();
            for (int i = 0; i < t.childCount(); ++i) stack.push_back(&t.GetChild(i)->gameObject());
        }
        // Collected before any hook runs, since hooks may destroy components or change the tree.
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
        // A second pass, so every OnDisable in the subtree comes before the first OnDestroy.
        // Components that never had Awake get no OnDestroy.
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
        // Ownership is taken from the parent or the scene roots before the object is freed, and
        // its descendants go with it. With neither, as for a template root, this stays empty and
        // the holder keeps the object.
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
        // The transform lives as long as its object, whose transform_ points to it.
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
        // Each hook may destroy the component, so the pointer is fetched from the handle again.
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

void Lifecycle::RunPendingStarts() {
    auto& s = S();
    auto batch = std::move(s.pendingStart);
    s.pendingStart.clear();
    for (auto& h : batch) {
        Component* c = h.Get();
        // A component disabled before its Start loses this entry; enabling it again queues a new
        // one.
        if (!c || c->started_ || !c->enableSent_) continue;
        c->started_ = true;
        Lifecycle::Guard(c, "Start", [c] { c->Start(); });
    }
}

void Lifecycle::ProcessDestruction() {
    auto& s = S();
    const double now = Time::timeAsDouble();
    for (auto& d : s.delayedDestroy)
        if (d.due <= now) {
            if (Object* o = d.target.Get()) Object::Destroy(o);
            // Emptying the handle lets the erase below drop this entry along with those whose
            // target has died.
            d.target.Reset();
        }
    std::erase_if(s.delayedDestroy, [](const DelayedDestroy& d) { return !d.target.Get(); });
    // OnDestroy may ask for more destruction; the bound keeps a runaway chain from hanging the frame.
    for (int round = 0; round < 64 && !s.destroyQueue.empty(); ++round) {
        // Moved out because DestroyNow can add to destroyQueue. Whatever is left after 64 rounds
        // stays queued for the next call.
        auto batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& h : batch)
            if (Object* o = h.Get()) Lifecycle::DestroyNow(o);
    }
    CompactEnabled();
}

// The hook is a template argument so that each loop makes a plain virtual call.
template <void (Component::*Hook)()>
void Lifecycle::CallEachStarted(FrameHook hook, const char* name) {
    auto& list = S().hooks[static_cast<int>(hook)].items;
    for (size_t i = 0; i < list.size(); ++i) {  // the list may grow during the loop
        Component* c = list[i];
        if (!c || !c->started_) continue;  // components enabled this frame wait for Start
        Guard(c, name, [c] { (c->*Hook)(); });
    }
}

// Turns the runtime value into a template argument; a hook without a case here is never called.
void Lifecycle::CallStarted(FrameHook hook) {
    switch (hook) {
        case FrameHook::FixedUpdate:
            return CallEachStarted<&Component::FixedUpdate>(hook, "FixedUpdate");
        case FrameHook::Update:
            return CallEachStarted<&Component::Update>(hook, "Update");
        case FrameHook::LateUpdate:
            return CallEachStarted<&Component::LateUpdate>(hook, "LateUpdate");
    }
}

}  // namespace engine
