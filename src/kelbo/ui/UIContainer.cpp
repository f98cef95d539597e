#include "kelbo/ui/UIContainer.h"

#include "core/GameObject.h"

namespace Kelbo {

engine::Routine UIContainer::ShowCoroutine() {
    engine::Handle<UIContainer> self(this);
    // Animations under this object register as they become active, so they join the Show state below.
    gameObject().SetActive(true);
    onShow.Invoke();
    if (!self) co_return;
    co_await PlayState(UIAnimationStateType::Show).WaitForCompletion();
}

engine::Routine UIContainer::HideCoroutine() {
    engine::Handle<UIContainer> self(this);
    co_await PlayState(UIAnimationStateType::Hide).WaitForCompletion();
    if (!self) co_return;
    onHide.Invoke();
    if (!self) co_return;
    gameObject().SetActive(false);
}

}  // namespace Kelbo
