/*
 * Turns each shortcut into a core object that the tween system creates, and returns a handle made
 * from that core's self. Make does the common part, and the helpers before the public methods fill
 * in what each kind of core needs. Most shortcuts hand Value a getter, a setter and an end value;
 * rotations, shakes, jumps, typed text, delayed calls and sequences have cores of their own. The
 * shortcuts only store lambdas and settings and leave the property untouched while they run. The
 * Kill methods work the other way round: they give the system a test that picks the cores to end.
 */
#include "tween/Tweens.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "tween/TweenKinds.h"
#include "tween/TweenSystem.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine {

using namespace tween_detail;

namespace {

TweenSystem& System() { return TweenSystem::Get(); }

template <class C>
C* Make(const Object* target, float duration) {
    C* c = System().Make<C>();
    // The target may be null: sequences from NewSequence, delayed calls and the To overloads
    // without a target pass none.
    c->SetTarget(target);
    c->duration = duration > 0 ? duration : 0;
    return c;
}

// Callers name T explicitly, which lets their lambdas convert to std::function; deducing T from a
// lambda would not compile.
template <class T>
Tween Value(const Object* target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
            float duration) {
    auto* c = Make<ValueCore<T>>(target, duration);
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->endInput = end;
    return Tween(c->self);
}

// One axis of a vector property: the other axes are read afresh at every step.
Tween Axis(Transform& t, bool local, int axis, float end, float duration) {
    // Capturing the parameter `t` by reference refers to the Transform itself, so the lambdas
    // outlive this call; `local` is copied because it is a plain local value. The same Transform
    // is passed as the target, which ties the tween to its lifetime.
    auto get = [&t, local] { return local ? t.localPosition() : t.position(); };
    auto set = [&t, local](const Vector3& p) { local ? t.SetLocalPosition(p) : t.SetPosition(p); };
    // Axis 0 is x and any other number is y, in the getter and the setter alike, so z can't be
    // tweened through this helper.
    return Value<float>(
        &t, [get, axis] { return axis == 0 ? get().x : get().y; },
        [get, set, axis](const float& v) {
            // Reading the vector just before writing it lets an x and a y tween share one
            // Transform: at (3, 7, 0), writing x = 4 gives (4, 7, 0), with y as the other tween
            // last left it.
            Vector3 p = get();
            (axis == 0 ? p.x : p.y) = v;
            set(p);
        },
        end, duration);
}

// Uses a core of its own instead of Value because the mode must travel with the angles. The Euler
// angles are stored as given, without a conversion to a quaternion here.
Tween Rotation(Transform& t, bool local, Vector3 euler, float duration, RotateMode mode) {
    auto* c = Make<RotateCore>(&t, duration);
    c->transform = &t;
    c->local = local;
    c->mode = mode;
    c->endInput = euler;
    return Tween(c->self);
}

// Makes two cores: a jump that carries the duration, and a sequence of duration 0 that takes the
// jump at time 0. The caller gets the sequence, not the jump. Both have the Transform as target,
// so ending tweens by that target finds either.
Sequence Hops(Transform& t, bool local, Vector3 end, float power, int jumps, float duration) {
    auto* jump = Make<JumpCore>(&t, duration);
    jump->transform = &t;
    jump->local = local;
    jump->endInput = end;
    jump->power = power;
    jump->jumps = jumps;
    jump->ease = Ease::Linear;  // the sequence's ease shapes the whole jump
    auto* seq = Make<SequenceCore>(&t, 0);
    seq->Place(jump, 0);
    return Sequence(seq->self);
}

// Decides whether Kill by target picks this core. A direct match on the target comes first;
// `targetObject` then lets a GameObject match tweens that target its components. For anything but
// a GameObject `asObject` is null and only the direct match counts, so killing by a SpriteRenderer
// leaves tweens of the Transform beside it running.
bool TargetIs(const Core& c, const Object& target, const GameObject* asObject) {
    // A core without a target must never match, whatever its empty handles compare equal to.
    if (!c.hasTarget) return false;
    const Handle<Object> h(&target);
    if (c.target == h) return true;
    return asObject && c.targetObject == Handle<GameObject>(asObject);
}

}  // namespace

void Tweens::Install() { System().Install(); }

// Negative counts become 0 before the cast, since -1 as a size_t would ask for an enormous
// reserve: (200, -1) reserves 200. Adding as size_t also keeps two large ints from overflowing.
// Both counts go into one total because sequences are cores like the rest.
void Tweens::SetCapacity(int tweens, int sequences) {
    System().Reserve(static_cast<size_t>(std::max(tweens, 0)) + static_cast<size_t>(std::max(sequences, 0)));
}

Tween Tweens::Move(Transform& t, Vector3 end, float duration) {
    return Value<Vector3>(
        &t, [&t] { return t.position(); }, [&t](const Vector3& p) { t.SetPosition(p); }, end, duration);
}
Tween Tweens::MoveX(Transform& t, float end, float duration) { return Axis(t, false, 0, end, duration); }
Tween Tweens::MoveY(Transform& t, float end, float duration) { return Axis(t, false, 1, end, duration); }
Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    return Value<Vector3>(
        &t, [&t] { return t.localPosition(); }, [&t](const Vector3& p) { t.SetLocalPosition(p); }, end,
        duration);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration) { return Axis(t, true, 0, end, duration); }
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) { return Axis(t, true, 1, end, duration); }

Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    return Value<Vector3>(
        &t, [&t] { return t.localScale(); }, [&t](const Vector3& s) { t.SetLocalScale(s); }, end, duration);
}
// An uneven scale ends up even: (1, 2, 1) scaled to 3 ends at (3, 3, 3).
Tween Tweens::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween Tweens::Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(t, false, euler, duration, mode);
}
Tween Tweens::LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(t, true, euler, duration, mode);
}

// Has no getter, setter or end value: the core gets the Transform itself and the settings as
// given.
Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    auto* c = Make<ShakeCore>(&t, duration);
    c->transform = &t;
    c->strength = strength;
    c->vibrato = vibrato;
    c->randomness = randomness;
    c->snapping = snapping;
    c->fadeOut = fadeOut;
    return Tween(c->self);
}

Sequence Tweens::Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    return Hops(t, false, end, power, jumps, duration);
}
Sequence Tweens::LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    return Hops(t, true, end, power, jumps, duration);
}

Tween Tweens::ToColor(SpriteRenderer& r, Color end, float duration) {
    return Value<Color>(
        &r, [&r] { return r.color(); }, [&r](const Color& c) { r.SetColor(c); }, end, duration);
}
// The pointer and the five arguments select the getter-and-setter Fade further down, so a sprite's
// alpha is written the same way as that of any other colour.
Tween Tweens::Fade(SpriteRenderer& r, float end, float duration) {
    return Fade(
        &r, [&r] { return r.color(); }, [&r](Color c) { r.SetColor(c); }, end, duration);
}
Tween Tweens::OrthoSize(Camera& camera, float end, float duration) {
    return Value<float>(
        &camera, [&camera] { return camera.orthographicSize(); },
        [&camera](const float& s) { camera.SetOrthographicSize(s); }, end, duration);
}

Tween Tweens::AnchorMove(RectTransform& r, Vector2 end, float duration) {
    return Value<Vector2>(
        &r, [&r] { return r.anchoredPosition(); }, [&r](const Vector2& p) { r.SetAnchoredPosition(p); }, end,
        duration);
}
Tween Tweens::AnchorMoveX(RectTransform& r, float end, float duration) {
    return Value<float>(
        &r, [&r] { return r.anchoredPosition().x; },
        [&r](const float& x) {
            // Takes y from the rectangle at each step, not from the start, so that AnchorMoveX and
            // AnchorMoveY can run on one rectangle together.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        },
        end, duration);
}
Tween Tweens::AnchorMoveY(RectTransform& r, float end, float duration) {
    return Value<float>(
        &r, [&r] { return r.anchoredPosition().y; },
        [&r](const float& y) {
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        },
        end, duration);
}
Tween Tweens::Resize(RectTransform& r, Vector2 size, float duration) {
    return Value<Vector2>(
        &r, [&r] { return r.sizeDelta(); }, [&r](const Vector2& s) { r.SetSizeDelta(s); }, size, duration);
}
Tween Tweens::ToColor(Graphic& g, Color end, float duration) {
    return Value<Color>(
        &g, [&g] { return g.color(); }, [&g](const Color& c) { g.SetColor(c); }, end, duration);
}
Tween Tweens::Fade(Graphic& g, float end, float duration) {
    return Fade(
        &g, [&g] { return g.color(); }, [&g](Color c) { g.SetColor(c); }, end, duration);
}
// CanvasGroup::SetAlpha clamps to 0..1, so an ease that overshoots to 1.1 still writes 1.
Tween Tweens::Fade(CanvasGroup& group, float end, float duration) {
    return Value<float>(
        &group, [&group] { return group.alpha(); }, [&group](const float& a) { group.SetAlpha(a); }, end,
        duration);
}
Tween Tweens::Fill(Image& image, float end, float duration) {
    return Value<float>(
        &image, [&image] { return image.fillAmount(); }, [&image](const float& f) { image.SetFillAmount(f); },
        end, duration);
}
// Passes only a setter, so the text already shown is not read.
Tween Tweens::TypeText(engine::Text& text, std::string shown, float duration) {
    return TypeText(
        &text, [&text](const std::string& s) { text.SetText(s); }, std::move(shown), duration);
}

// With a null target, Kill by target doesn't find the tween; its id or KillAll still can. The
// three overloads after this one work alike.
Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return To(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return To(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return To(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return To(nullptr, std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(const Object* target, std::function<float()> g, std::function<void(float)> s, float end,
                 float duration) {
    // The lambda bridges the caller's by-value setter and the const reference that Value's setter
    // takes; the move avoids copying whatever the caller's function captured.
    return Value<float>(
        target, std::move(g), [s = std::move(s)](const float& v) { s(v); }, end, duration);
}
Tween Tweens::To(const Object* target, std::function<Vector2()> g, std::function<void(Vector2)> s,
                 Vector2 end, float duration) {
    return Value<Vector2>(
        target, std::move(g), [s = std::move(s)](const Vector2& v) { s(v); }, end, duration);
}
Tween Tweens::To(const Object* target, std::function<Vector3()> g, std::function<void(Vector3)> s,
                 Vector3 end, float duration) {
    return Value<Vector3>(
        target, std::move(g), [s = std::move(s)](const Vector3& v) { s(v); }, end, duration);
}
Tween Tweens::To(const Object* target, std::function<Color()> g, std::function<void(Color)> s, Color end,
                 float duration) {
    return Value<Color>(
        target, std::move(g), [s = std::move(s)](const Color& v) { s(v); }, end, duration);
}

// Tweens one float but writes a whole colour. Each step reads the current colour and replaces its
// alpha: (1, 0.5, 0, 1) with a = 0.25 is written as (1, 0.5, 0, 0.25). Both lambdas need the
// getter, so each holds a copy, while the setter has one user and is moved.
Tween Tweens::Fade(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                   float end, float duration) {
    return Value<float>(
        target, [getter] { return getter().a; },
        [getter, setter = std::move(setter)](const float& a) { setter(getter().WithAlpha(a)); }, end,
        duration);
}

Tween Tweens::TypeText(const Object* target, std::function<void(const std::string&)> setter, std::string text,
                       float duration) {
    auto* c = Make<TextCore>(target, duration);
    c->setter = std::move(setter);
    c->SetText(std::move(text));
    // Set before the handle is returned, so an ease chosen by the caller replaces it.
    c->ease = Ease::Linear;
    return Tween(c->self);
}

Sequence Tweens::NewSequence() { return Sequence(Make<SequenceCore>(nullptr, 0)->self); }

// The delay is stored as the core's duration, so Make's clamp applies: a negative delay counts as
// 0.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto* c = Make<CallCore>(nullptr, delay);
    c->action = std::move(callback);
    c->unscaled = ignoreTimeScale;
    c->ease = Ease::Linear;
    return Tween(c->self);
}

int Tweens::Kill(const Object& target, bool complete) {
    // Cast once here, not for every core tested.
    const auto* asObject = dynamic_cast<const GameObject*>(&target);
    return System().Kill([&](const Core& c) { return TargetIs(c, target, asObject); }, complete);
}

int Tweens::KillById(const std::string& id, bool complete) {
    // A tween without an id never matches, so an empty `id` ends nothing instead of every unnamed
    // tween.
    return System().Kill([&](const Core& c) { return !c.id.empty() && c.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    // Picks only cores without a parent; a nested tween goes with the sequence that holds it and
    // is not picked separately.
    return System().Kill([](const Core& c) { return c.parent == nullptr; }, complete);
}

int Tweens::activeCount() { return System().activeCount(); }

}  // namespace engine
