/*
 * Enabled raycasters sit in one function-local list, joined in OnEnable and left in OnDisable,
 * which all() hands out by reference. A cast turns the pointer's pixel into a world point through
 * the camera on the same object, asks 2D physics for the colliders over that point and appends one
 * result per collider. Results already in the caller's list stay in front.
 */
#include "ui/PhysicsRaycaster2D.h"

#include <algorithm>

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "render/Camera.h"
#include "ui/EventSystem.h"
#include "ui/PointerEvents.h"

namespace engine {

namespace {
std::vector<PhysicsRaycaster2D*>& Registry() {
    static std::vector<PhysicsRaycaster2D*> raycasters;
    return raycasters;
}
}  // namespace

const std::vector<PhysicsRaycaster2D*>& PhysicsRaycaster2D::all() { return Registry(); }

void PhysicsRaycaster2D::OnEnable() {
    Registry().push_back(this);
    EventSystem::current();  // pointer events need the event system running, canvas or not
}
void PhysicsRaycaster2D::OnDisable() { std::erase(Registry(), this); }

Camera* PhysicsRaycaster2D::eventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster2D::Raycast(const PointerEventData& eventData,
                                 std::vector<RaycastResult>& results) const {
    const Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const Vector2 p = eventData.position;
    // The upper bounds are exclusive: with a pixelWidth of 720, x = 719.5 is cast and x = 720 is
    // not.
    if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(camera->pixelWidth()) ||
        p.y >= static_cast<float>(camera->pixelHeight()))
        return;
    const Vector3 world = camera->ScreenToWorldPoint({p.x, p.y, 0});
    std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({world.x, world.y});
    // Stable, so colliders at equal z keep the order the physics query gave them.
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    for (Collider2D* hit : hits) {
        RaycastResult r;
        r.gameObject = &hit->gameObject();
        r.screenPosition = p;
        r.worldPosition = {world.x, world.y, hit->transform().position().z};
        results.push_back(r);
    }
}

}  // namespace engine
