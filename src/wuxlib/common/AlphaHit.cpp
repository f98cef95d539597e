/*
 * Hands the threshold to the Image, which the object must carry.
 */
#include "wuxlib/common/AlphaHit.h"

#include "core/GameObject.h"
#include "ui/Image.h"

namespace WUXLib {

void AlphaHit::Awake() { GetComponent<engine::Image>()->SetAlphaHitTestMinimumThreshold(kMinimumAlpha); }

}  // namespace WUXLib
