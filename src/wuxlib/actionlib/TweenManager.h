#pragma once
// One-call tween helpers: each tweens one property of one target, optionally from a start value set at
// once, optionally with a duration derived from a speed (`Velocity` forms: distance measured at the call,
// after the start value is set, divided by `velocity`), optionally on unscaled time. Plus canned effects,
// a delayed call, an eased-value lookup and kills.
//
// The facade is an asset loaded from `AssetName`; its first use also sets the tween system up for the run.
// Helpers check neither their targets nor their speeds: callers pass a live target and a positive speed.
// Returned handles are the caller's to configure (ease, callbacks) or kill; the facade keeps none.
// Main thread only.
#include <functional>
#include <string>

#include "core/Math.h"
#include "core/Resources.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace WUXLib {

class TweenManager : public engine::Asset {
public:
    static constexpr const char* AssetName = "Tween manager";

    // The loaded asset; null (with an error logged, and the set-up run again) while there is none.
    static TweenManager* Instance();

    using Tween = engine::Tween;
    using Sequence = engine::Sequence;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Color = engine::Color;

    // UI image.
    Tween TweenFillImageTime(engine::Image& img, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenFillImageTime(engine::Image& img, float start, float to, float duration,
                             bool isUsingUnscaleTime = false);
    Tween TweenFillImageVelocity(engine::Image& img, float to, float velocity,
                                 bool isUsingUnscaleTime = false);
    Tween TweenFillImageVelocity(engine::Image& img, float start, float to, float velocity,
                                 bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaImage(engine::Image& img, float to, float duration,
                                bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaImage(engine::Image& img, float start, float to, float duration,
                                bool isUsingUnscaleTime = false);
    Tween TweenColorImage(engine::Image& img, Color to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenColorImage(engine::Image& img, Color start, Color to, float duration,
                          bool isUsingUnscaleTime = false);

    // UI text.
    Tween TweenerColorText(engine::Text& text, Color to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenerColorText(engine::Text& text, Color start, Color to, float duration,
                           bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaText(engine::Text& text, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaText(engine::Text& text, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    // Types `st` into the text over `duration`, linearly; rich-text tags appear whole.
    Tween TweenRunTextTime(engine::Text& text, std::string st, float duration,
                           bool isUsingUnscaleTime = false);
    // The same over (characters of `st`) x `secondPerLetter`.
    Tween TweenRunTextVelocity(engine::Text& text, std::string st, float secondPerLetter,
                               bool isUsingUnscaleTime = false);

    // Canvas group and sprite renderer.
    Tween TweenChangeAlphaCanvasGroup(engine::CanvasGroup& group, float to, float duration,
                                      bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaCanvasGroup(engine::CanvasGroup& group, float start, float to, float duration,
                                      bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaSpriteRend(engine::SpriteRenderer& sprite, float to, float duration,
                                     bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaSpriteRend(engine::SpriteRenderer& sprite, float start, float to, float duration,
                                     bool isUsingUnscaleTime = false);
    Tween TweenColorSpriteRend(engine::SpriteRenderer& sprite, Color start, Color to, float duration,
                               bool isUsingUnscaleTime = false);

    // Local scale: a vector, the y axis only (x and z as read at the call), or one number on every axis.
    Tween TweenScaleTime(engine::Transform& trans, Vector3 to, float duration,
                         bool isUsingUnscaleTime = false);
    Tween TweenScaleTime(engine::Transform& trans, Vector3 start, Vector3 to, float duration,
                         bool isUsingUnscaleTime = false);
    Tween TweenScaleY(engine::Transform& trans, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenScaleY(engine::Transform& trans, float start, float to, float duration,
                      bool isUsingUnscaleTime = false);
    Tween TweenScale(engine::Transform& trans, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenScale(engine::Transform& trans, float start, float to, float duration,
                     bool isUsingUnscaleTime = false);
    // The plain form measures from the current x scale, whatever the other axes hold.
    Tween TweenScaleVelocity(engine::Transform& trans, float to, float velocity,
                             bool isUsingUnscaleTime = false);
    Tween TweenScaleVelocity(engine::Transform& trans, float start, float to, float velocity,
                             bool isUsingUnscaleTime = false);

    // Rectangle size.
    Tween TweenSizeDelta(engine::RectTransform& rect, Vector2 to, float duration,
                         bool isUsingUnscaleTime = false);
    Tween TweenSizeDelta(engine::RectTransform& rect, Vector2 start, Vector2 to, float duration,
                         bool isUsingUnscaleTime = false);
    Tween TweenSizeDeltaY(engine::RectTransform& rect, float to, float duration,
                          bool isUsingUnscaleTime = false);

    // Position, local or world (also for the start value).
    Tween TweenMoveTime(engine::Transform& trans, Vector3 to, float duration, bool isLocal = true,
                        bool isUsingUnscaleTime = false);
    Tween TweenMoveTime(engine::Transform& trans, Vector3 start, Vector3 to, float duration,
                        bool isLocal = true, bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocity(engine::Transform& trans, Vector3 to, float velocity, bool isLocal = true,
                            bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocity(engine::Transform& trans, Vector3 start, Vector3 to, float velocity,
                            bool isLocal = true, bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocityX(engine::Transform& trans, float to, float velocity, bool isLocal = true,
                             bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocityX(engine::Transform& trans, float start, float to, float velocity,
                             bool isLocal = true, bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocityY(engine::Transform& trans, float to, float velocity, bool isLocal = true,
                             bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocityY(engine::Transform& trans, float start, float to, float velocity,
                             bool isLocal = true, bool isUsingUnscaleTime = false);

    // Jumps: a start value is a world position whatever `isLocal` says; the velocity form measures from
    // the world position.
    Sequence TweenJumpTime(engine::Transform& trans, Vector3 to, float jumpPower, int numJump, float duration,
                           bool isLocal = true, bool isUsingUnscaleTime = false);
    Sequence TweenJumpTime(engine::Transform& trans, Vector3 start, Vector3 to, float jumpPower, int numJump,
                           float duration, bool isLocal = true, bool isUsingUnscaleTime = false);
    Sequence TweenJumpVelocity(engine::Transform& trans, Vector3 to, float jumpPower, int numJump,
                               float velocity, bool isLocal = true, bool isUsingUnscaleTime = false);
    Sequence TweenJumpVelocity(engine::Transform& trans, Vector3 start, Vector3 to, float jumpPower,
                               int numJump, float velocity, bool isLocal = true,
                               bool isUsingUnscaleTime = false);

    // Euler angles, local or world.
    Tween TweenRotate(engine::Transform& trans, Vector3 to, float duration, engine::RotateMode mode,
                      bool isLocal = true, bool isUsingUnscaleTime = false);
    Tween TweenRotate(engine::Transform& trans, Vector3 start, Vector3 to, float duration,
                      engine::RotateMode mode, bool isLocal, bool isUsingUnscaleTime = false);

    Tween TweenShake(engine::Transform& trans, float duration, float strength = 1, int vibrato = 10,
                     float randomness = 90, bool snapping = false, bool fadeOut = true,
                     bool isUsingUnscaleTime = false);

    // Anchored position, whole (straight-line distance) or one axis.
    Tween TweenMoveAnchorTime(engine::RectTransform& rect, Vector2 to, float duration,
                              bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTime(engine::RectTransform& rect, Vector2 start, Vector2 to, float duration,
                              bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocity(engine::RectTransform& rect, Vector2 to, float velocity,
                                  bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocity(engine::RectTransform& rect, Vector2 start, Vector2 to, float velocity,
                                  bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeX(engine::RectTransform& rect, float to, float duration,
                               bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeX(engine::RectTransform& rect, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeY(engine::RectTransform& rect, float to, float duration,
                               bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeY(engine::RectTransform& rect, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityX(engine::RectTransform& rect, float to, float velocity,
                                   bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityX(engine::RectTransform& rect, float start, float to, float velocity,
                                   bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityY(engine::RectTransform& rect, float to, float velocity,
                                   bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityY(engine::RectTransform& rect, float start, float to, float velocity,
                                   bool isUsingUnscaleTime = false);

    // Orthographic size of a camera.
    Tween TweenOrthoCameraSize(engine::Camera& camera, float to, float duration,
                               bool isUsingUnscaleTime = false);
    Tween TweenOrthoCameraSizeVelocity(engine::Camera& camera, float to, float velocity,
                                       bool isUsingUnscaleTime = false);

    // Calls `callback` after `delayTime` seconds.
    Tween TweenDelay(float delayTime, std::function<void()> callback, bool isUsingUnscaleTime = false);
    // A free number from `from` to `to`, handed to `onUpdate` at every change; scaled time.
    Tween TweenFloatTime(float from, float to, float duration, std::function<void(float)> onUpdate);
    Tween TweenFloatVelocity(float from, float to, float velocity, std::function<void(float)> onUpdate);
    // The eased value at `lifetimePercentage` (0..1), without a tween.
    float TweenEasedValue(float from, float to, float lifetimePercentage, engine::Ease ease) const;
    float TweenEasedValue(float from, float to, float lifetimePercentage,
                          const engine::EaseCurve& curve) const;

    // Pauses, then ends an active tween without completing it (its completion callback never runs).
    void KillTween(Tween& tween);
    // Ends every tween without completing it.
    void KillAllTween();

    // Canned effects, scaled time.
    Tween ScaleToShow(engine::Transform& trans);   // 0 to 1 in 0.4 s, out-back
    Tween ScaleToHide(engine::Transform& trans);   // 1 to 0 in 0.4 s, in-back
    Sequence ShakeFail(engine::Transform& trans);  // z 15, -15, 0 degrees in 0.1, 0.2, 0.1 s
    // To 1.2 in 0.2 s, back to 1 in 0.1 s, then `onComplete`.
    void ScaleConfirm(engine::Transform& trans, std::function<void()> onComplete = {});
    Sequence JumpTo(engine::Transform& trans, Vector3 to);  // one world jump 3 high in 0.5 s
    // Kills the transform's tweens, then squashes: (1.1, 0.9), (0.9, 1.1), (1, 1) in 0.1, 0.1, 0.05 s.
    void FallToGroundAnim(engine::Transform& trans);

private:
    static TweenManager* Setup();
    static inline engine::KeptAsset<TweenManager> instance;
};

}  // namespace WUXLib
