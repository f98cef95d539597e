#pragma once
// Surface settings shared by colliders: friction and bounciness. A configuration asset (usually owned by
// Resources); a change applies to every collider that uses it from the next physics step on.
// Colliders keep the last values if the asset goes away before them. Main thread only.
#include <cstdint>
#include <memory>

#include "core/Resources.h"

namespace engine {

class PhysicsMaterial2D final : public Asset {
public:
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.0f;

    explicit PhysicsMaterial2D(float friction = kDefaultFriction, float bounciness = kDefaultBounciness);
    ~PhysicsMaterial2D() override;
    PhysicsMaterial2D(const PhysicsMaterial2D&) = delete;
    PhysicsMaterial2D& operator=(const PhysicsMaterial2D&) = delete;

    float friction() const { return values_->friction; }
    void SetFriction(float friction);
    float bounciness() const { return values_->bounciness; }
    void SetBounciness(float bounciness);

    // What a collider holds on to: the live values, and who owns them while the asset exists.
    struct Values {
        float friction = kDefaultFriction;
        float bounciness = kDefaultBounciness;
        uint32_t version = 0;
        PhysicsMaterial2D* owner = nullptr;
    };
    const std::shared_ptr<Values>& values() const { return values_; }
    // Counts value changes of every material, so that the world looks at its colliders' surfaces only
    // after one.
    static uint64_t changes() { return changes_; }

private:
    std::shared_ptr<Values> values_;
    static inline uint64_t changes_ = 0;
};

}  // namespace engine
