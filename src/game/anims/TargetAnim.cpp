/*
 * Starts an endless turn on enable and kills it on disable. The rotation is reset first, so the
 * marker starts from the same angle each time.
 */
#include "game/anims/TargetAnim.h"

#include "core/Transform.h"
#include "tween/Tweens.h"

namespace Game {

void TargetAnim::OnEnable() {
    transform().SetLocalRotation({});
    engine::Tweens::LocalRotate(transform(), {0, 0, 360}, kTurnSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void TargetAnim::OnDisable() { engine::Tweens::Kill(transform()); }

}  // namespace Game
