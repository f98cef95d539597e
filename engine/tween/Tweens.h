#pragma once
// Making and ending tweens. Every shortcut returns a handle (Tween.h) that may be configured further in
// the same frame: ease, delay, loops, callbacks. Durations are seconds of scaled time unless the tween
// is SetUpdate(true). Start values are read when a tween starts (after its delay), unless From set one.
//
// Ownership: the tween system owns every tween; a target is held by weak handle, so destroying it
// simply ends its tweens. The system plugs itself into the frame loop on first use (or Install()), and
// Engine::Shutdown drops every tween. Main thread only.
//
// Any other property tweens through To, Fade and TypeText with its component as the target, which makes
// capturing the component itself in the getter and setter safe:
//   Tweens::To(image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); },
//              1.0f, 0.3f);
#include <functional>
#include <string>

#include "core/Math.h"
#include "core/Object.h"
#include "tween/Tween.h"

namespace engine {

class Transform;
class SpriteRenderer;
class Camera;
class RectTransform;
class Graphic;
class Image;
class Text;
class CanvasGroup;

class Tweens {
public:
    // Plugs the tween system into the frame loop; called by the first tween made, if not before.
    static void Install();
    // Room for this many tweens and sequences at once before the system's storage grows (it still
    // grows past it when needed), so that a busy screen allocates nothing.
    static void SetCapacity(int tweens, int sequences);

    // Position, world or local, whole or one axis.
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);

    // Local scale, as a vector or the same on every axis.
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);

    // Rotation to Euler angles in degrees (for the adding modes: by them), world or local.
    static Tween Rotate(Transform& transform, Vector3 euler, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, Vector3 euler, float duration,
                             RotateMode mode = RotateMode::Fast);

    // Shakes the local position in the x-y plane around where it was at the start, and ends there.
    // `vibrato`: shakes per second; `randomness` (0..180): how far each shake turns off the way back;
    // `snapping`: whole units only; `fadeOut`: shakes shrink towards the end.
    static Tween ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);

    // Moves to `end` in `jumps` hops `power` high; world or local position.
    static Sequence Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    static Sequence LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);

    // A sprite's colour, or its alpha only (its red, green and blue are left to others meanwhile).
    static Tween ToColor(SpriteRenderer& sprite, Color end, float duration);
    static Tween Fade(SpriteRenderer& sprite, float end, float duration);
    // A camera's orthographic size.
    static Tween OrthoSize(Camera& camera, float end, float duration);

    // UI: anchored position (whole or one axis), rectangle size, colour and alpha of an image, raw image
    // or text, alpha of a canvas group, fill amount of an image, typed text.
    static Tween AnchorMove(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorMoveX(RectTransform& rect, float end, float duration);
    static Tween AnchorMoveY(RectTransform& rect, float end, float duration);
    static Tween Resize(RectTransform& rect, Vector2 size, float duration);
    static Tween ToColor(Graphic& graphic, Color end, float duration);
    static Tween Fade(Graphic& graphic, float end, float duration);
    static Tween Fade(CanvasGroup& group, float end, float duration);
    static Tween Fill(Image& image, float end, float duration);
    static Tween TypeText(engine::Text& text, std::string shown, float duration);

    // Any value through a getter and a setter. With a `target`, the tween ends silently once that
    // object is destroyed and the getter and setter are never called after; without one, they must stay
    // safe to call for the tween's whole life.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    static Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
                    float end, float duration);
    static Tween To(const Object* target, std::function<Vector2()> getter,
                    std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(const Object* target, std::function<Vector3()> getter,
                    std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                    Color end, float duration);

    // The alpha of a colour property only: red, green and blue are left as they are at every step.
    static Tween Fade(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                      float end, float duration);
    // Types `text` through `setter`, one more character at a time, over `duration` (linear unless an
    // ease is set); rich-text tags such as "<b>" appear whole and take no time.
    static Tween TypeText(const Object* target, std::function<void(const std::string&)> setter,
                          std::string text, float duration);

    // An empty sequence to fill.
    static Sequence NewSequence();
    // Calls `callback` after `delay` seconds (of real time with `ignoreTimeScale`). Killing the returned
    // tween cancels the call.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // End tweens, completing them first with `complete`; each returns how many it ended. By target:
    // tweens whose target is `target`, or, for a GameObject, one of its components (its transform,
    // its renderer). Tweens inside a sequence are taken out of it; the sequence plays on.
    static int Kill(const Object& target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);

    // Tweens and sequences running on their own (not inside a sequence).
    static int activeCount();
};

}  // namespace engine
