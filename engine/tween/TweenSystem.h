#pragma once
// Internal: owns every tween and advances the top-level ones once per frame, in the frame's animate
// step (after routines and tasks), by the scaled or the unscaled frame time. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "tween/TweenCore.h"

namespace engine::tween_detail {

class TweenSystem final : public Subsystem {
public:
    static TweenSystem& Get();

    // Plugs the system into the frame loop (again after an Engine::Shutdown). Idempotent.
    void Install();

    // Room for `count` tweens and sequences before the system's storage has to grow.
    void Reserve(size_t count);

    // A new core of kind C, owned by the system; installs the system if needed.
    template <class C>
    C* Make() {
        auto owned = std::make_unique<C>();
        C* raw = owned.get();
        Adopt(std::move(owned));
        return raw;
    }

    // The live core behind a handle, or null once it has ended and been collected.
    Core* Resolve(Ref ref) const;

    // Kills every core (nested ones included) that `match` selects; returns how many.
    int Kill(const std::function<bool(const Core&)>& match, bool complete);
    int activeCount() const;

    void Animate() override;
    // Drops every tween without running callbacks: a fresh engine has none.
    void Shutdown() override;

private:
    TweenSystem() : Subsystem(FrameStep::Tweens) {}
    void Adopt(std::unique_ptr<Core> core);
    void Collect();
    void Free(Core* core);

    struct Slot {
        uint32_t generation = 1;
        std::unique_ptr<Core> core;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Core*> running_;  // top-level cores in creation order; ended ones until collected
    std::vector<Core*> dead_;     // killed in this pass, freed after it
    bool installed_ = false;
};

}  // namespace engine::tween_detail
