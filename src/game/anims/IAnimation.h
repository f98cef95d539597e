#pragma once

namespace Game {

// Something on a screen that can be shown and hidden with an animation.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Game
