/*
 * A finger counts as off the interface when there is no current event system.
 */
#include "game/others/TouchUtility.h"

#include "ui/EventSystem.h"

namespace Game {

bool TouchUtility::TouchedUI(int fingerId) {
    auto* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(fingerId);
}

}  // namespace Game
