#pragma once
// Makes the object's UI image let touches through its nearly transparent pixels (alpha below 0.1), to
// whatever lies behind it. Main thread only.
#include "core/Component.h"

namespace WUXLib {

class AlphaHit : public engine::Component {
public:
    static constexpr float kMinimumAlpha = 0.1f;
    void Awake() override;
};

}  // namespace WUXLib
