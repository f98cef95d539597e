/*
 * Starts the loading screen's decorative tweens and sheet animations once, and kills tweens on its
 * mascot objects when the component is destroyed. Each handle is tested first, so a field left
 * unset just skips its part.
 */
#include "game/anims/AnimLoadingScene.h"

#include "tween/Tweens.h"
#include "wuxlib/animationsheet/AnimationSheetManager.h"

namespace Game {

using engine::Tweens;

void AnimLoadingScene::Start() {
    if (engine::Transform* t = title.Get())
        Tweens::LocalMove(*t, {0, 0, 0}, 0.5f).SetEase(engine::Ease::OutBounce);
    if (engine::Image* image = piboAnim1.Get())
        WUXLib::AnimationSheetManager::PlayAnimationTime(image, piboSp1, 1.58f, true, this);
    if (engine::Image* image = piboAnim2.Get())
        WUXLib::AnimationSheetManager::PlayAnimationTime(image, piboSp2, 0.52f, true, this);
}

// With -1 loops the tween never finishes by itself. OnDestroy reaches it when the target is pibo
// or one of trans.
void AnimLoadingScene::RotateTrans(engine::Transform& target, float c, float time) {
    Tweens::LocalRotate(target, {0, 0, c}, time)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void AnimLoadingScene::OnDestroy() {
    if (engine::Transform* t = pibo.Get()) Tweens::Kill(*t);
    if (engine::Image* image = piboAnim1.Get()) Tweens::Kill(*image);
    if (engine::Image* image = piboAnim2.Get()) Tweens::Kill(*image);
    for (auto& t : trans)
        if (engine::Transform* transform = t.Get()) Tweens::Kill(*transform);
}

}  // namespace Game
