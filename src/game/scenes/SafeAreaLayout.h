#pragma once
// The game's screens keep their controls inside the screen's safe area (clear of notches and system bars,
// --safe-area on the desktop) and clear of the banner: each canvas gets a full-screen "SafeArea"
// rectangle fitted by UISafeArea, and the controls go under it. The banner is anchored at the bottom
// (assets/ads.json); its size reaches the fitting through the shared bannerSize variable.
//
// A panel's dim covers the whole screen; its card keeps to the safe area, shrunk where it would not fit.
#include "core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Game {

class SafeAreaLayout {
public:
    // Room around a card: the close button stands 10 units out of its corner.
    static constexpr float kCardMargin = 24;

    // A stretched rectangle under `canvasRoot`, fitted every frame the inputs change.
    static engine::RectTransform* Fit(engine::Transform& canvasRoot);
    // Where a panel's card of `cardSize` goes (its centre is the card's): the middle of the safe area under
    // `canvasRoot`, shrunk evenly where the card and its margin would not fit.
    static engine::RectTransform* CardFrame(engine::Transform& canvasRoot, engine::Vector2 cardSize);
};

}  // namespace Game
