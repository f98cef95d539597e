/*
 * On release, asks the event system for everything under the pointer and raises onClick unless
 * another object's UI element is among the hits.
 */
#include "kelbo/runtime/ColliderBtn.h"

#include <algorithm>
#include <vector>

#include "core/GameObject.h"
#include "input/Input.h"
#include "ui/EventSystem.h"
#include "ui/PointerEvents.h"

namespace Kelbo {

bool ColliderBtn::IsPointerOverUIObject() const {
    engine::PointerEventData data;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    data.position = {pointer.x, pointer.y};
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(data, hits);
    return std::any_of(hits.begin(), hits.end(), [this](const engine::RaycastResult& hit) {
        // Hits that are not UI do not block the click, nor does UI on this same object.
        return hit.isUI() && hit.object() != &gameObject();
    });
}

void ColliderBtn::OnMouseUpAsButton() {
    if (!IsPointerOverUIObject()) onClick.Invoke();
}

}  // namespace Kelbo
