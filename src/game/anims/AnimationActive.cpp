/*
 * Looks up the CanvasGroup before the base's creation step, which may call Show at once. Without a
 * group both calls only activate the object, and Hide leaves it active either way.
 */
#include "game/anims/AnimationActive.h"

#include "core/GameObject.h"
#include "ui/CanvasGroup.h"

namespace Game {

engine::Task<> AnimationActive::OnAwake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    return AnimationObject::OnAwake();
}

void AnimationActive::Show() {
    ActivateIfHidden();
    auto* group = _canvasGroup.Get();
    if (!group) return;
    group->SetBlocksRaycasts(false);
    group->gameObject().SetActive(true);
    group->SetBlocksRaycasts(true);
}

void AnimationActive::Hide() {
    ActivateIfHidden();
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
}

}  // namespace Game
