#pragma once
// The game's screens keep their controls inside the screen's safe area (clear of notches and system bars,
// --safe-area on the desktop) and clear of the banner: each canvas gets a full-screen "SafeArea"
// rectangle fitted by UISafeArea, and the controls go under it. The banner is anchored at the bottom
// (assets/ads.json); its size reaches the fitting through the shared bannerSize variable.
namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Game {

class SafeAreaLayout {
public:
    // A stretched rectangle under `canvasRoot`, fitted every frame the inputs change.
    static engine::RectTransform* Fit(engine::Transform& canvasRoot);
};

}  // namespace Game
