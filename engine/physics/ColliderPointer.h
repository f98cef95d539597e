#pragma once
// Colliders as buttons: when the primary pointer (the left mouse button, touch 0) goes down over a
// collider and comes up over the same collider, the enabled components of that collider's object get
// OnMouseUpAsButton. The collider under the pointer is found through the main camera: of the colliders
// at that world point (triggers too) the one nearest the camera (lowest z), the first made among equals.
// UI elements do not block it. Installed with Physics2D::Install; runs at the ColliderClicks step of the
// frame. Main thread only.
#include "core/Engine.h"
#include "core/Math.h"
#include "core/Object.h"

namespace engine {

class Collider2D;

class ColliderPointer final : public Subsystem {
public:
    static ColliderPointer& instance();
    void Animate() override;
    void Shutdown() override { pressed_.Reset(); }

private:
    ColliderPointer() : Subsystem(FrameStep::ColliderClicks) {}
    static Collider2D* ColliderAt(Vector3 screen);
    Handle<Collider2D> pressed_;
};

}  // namespace engine
