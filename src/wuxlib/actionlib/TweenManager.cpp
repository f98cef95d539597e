/*
 * Builds tweens for images, text, sprites, transforms, rectangles and the camera on top of the
 * Tweens library. The forms are layered: one that takes a start value writes it to the target at
 * once and then typically calls the form without it, while a velocity form measures the distance,
 * turns it into seconds and calls a duration form. Duration forms typically pass their tween
 * through Timed, which sets the clock. The layering makes order matter, because a start value has
 * to be in place before the distance is measured. Setup installs the library and is reached
 * through Instance, so obtain the manager there before starting tweens.
 */
#include "wuxlib/actionlib/TweenManager.h"

#include <cmath>
#include <memory>

#include "core/Log.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "wuxlib/common/LoadSource.h"
#include "wuxlib/common/Master.h"

namespace WUXLib {

using engine::Tweens;

namespace {

constexpr int kTweenRoom = 500;
constexpr int kSequenceRoom = 50;

// Sets the clock on a tween and hands the handle back, so a library call can be wrapped in a
// single return statement. True selects time that ignores the game's time scale; false selects
// scaled time, which stands still while the scale is 0.
engine::Tween Timed(engine::Tween tween, bool isUsingUnscaleTime) {
    tween.SetUpdate(isUsingUnscaleTime);
    return tween;
}
// A separate overload, so that a Sequence comes back as a Sequence and the jump methods can return
// it as one.
engine::Sequence Timed(engine::Sequence sequence, bool isUsingUnscaleTime) {
    sequence.SetUpdate(isUsingUnscaleTime);
    return sequence;
}
// Seconds needed for a distance at a speed: 6 units at 3 per second take 2. Callers pass a
// non-negative distance, so the velocity has to be positive. A negative one gives a negative
// duration, and 0 gives infinity, or NaN when the distance is 0 too.
float DurationOf(float distance, float velocity) { return distance / velocity; }

// Reads the position in the space the caller's tween will work in. Comparing a local target with a
// world position would give a wrong distance under a moved, rotated or scaled parent.
engine::Vector3 Position(const engine::Transform& trans, bool isLocal) {
    return isLocal ? trans.localPosition() : trans.position();
}
void SetPosition(engine::Transform& trans, engine::Vector3 p, bool isLocal) {
    if (isLocal)
        trans.SetLocalPosition(p);
    else
        trans.SetPosition(p);
}
// One axis (0: x, 1: y) of a position.
void SetAxis(engine::Transform& trans, int axis, float value, bool isLocal) {
    // Replaces one coordinate of the whole vector and writes it back in the same space, so the
    // other two survive: (2, 5, 1) with axis 0 and value 9 becomes (9, 5, 1).
    engine::Vector3 p = Position(trans, isLocal);
    (axis == 0 ? p.x : p.y) = value;
    SetPosition(trans, p, isLocal);
}
float Axis(engine::Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

// Picks one of four library calls: the axis chooses the coordinate and isLocal the space. `to` has
// to be given in that same space, because nothing here converts it.
engine::Tween MoveAxis(engine::Transform& trans, int axis, float to, float duration, bool isLocal) {
    if (axis == 0)
        return isLocal ? Tweens::LocalMoveX(trans, to, duration) : Tweens::MoveX(trans, to, duration);
    return isLocal ? Tweens::LocalMoveY(trans, to, duration) : Tweens::MoveY(trans, to, duration);
}
// Anchored positions have no local or world variant, so the axis alone decides the call.
engine::Tween AnchorAxis(engine::RectTransform& rect, int axis, float to, float duration) {
    return axis == 0 ? Tweens::AnchorMoveX(rect, to, duration) : Tweens::AnchorMoveY(rect, to, duration);
}
// The other coordinate is kept: (30, 40) with axis 1 and value 0 becomes (30, 0).
void SetAnchorAxis(engine::RectTransform& rect, int axis, float value) {
    engine::Vector2 p = rect.anchoredPosition();
    (axis == 0 ? p.x : p.y) = value;
    rect.SetAnchoredPosition(p);
}
float AnchorAxisValue(const engine::RectTransform& rect, int axis) {
    return axis == 0 ? rect.anchoredPosition().x : rect.anchoredPosition().y;
}

// Both library calls give a Sequence and not a plain Tween, which is why the public jump methods
// have a different return type from the moves.
engine::Sequence Jump(engine::Transform& trans, engine::Vector3 to, float jumpPower, int numJump,
                      float duration, bool isLocal) {
    return isLocal ? Tweens::LocalJump(trans, to, jumpPower, numJump, duration)
                   : Tweens::Jump(trans, to, jumpPower, numJump, duration);
}

// The scale is written back as a whole vector, so x and z are read first to keep them as they
// were.
void SetScaleY(engine::Transform& trans, float y) {
    engine::Vector3 s = trans.localScale();
    s.y = y;
    trans.SetLocalScale(s);
}

// Characters, not bytes: a UTF-8 continuation byte starts no character.
float CharacterCount(const std::string& st) {
    int count = 0;
    // A continuation byte has 10 as its top two bits, and the comparison adds 1 for other bytes.
    // An accented e stored as C3 A9 counts once: C3 masks to C0 and adds 1, A9 masks to 80 and
    // adds 0. An empty string gives 0.
    for (unsigned char c : st) count += (c & 0xC0) != 0x80;
    return static_cast<float>(count);
}

}  // namespace

// Setup is passed along as the way to obtain the manager. The result can be null, because Setup
// returns what it loaded even when the asset was not found.
TweenManager* TweenManager::Instance() { return instance.Get(&Setup); }

// Loads the manager asset and prepares the tween library. A missing asset is logged and makes the
// result null, but the function carries on, so the library is installed and given its capacity
// either way.
TweenManager* TweenManager::Setup() {
    TweenManager* found = LoadSource::LoadObject<TweenManager>(AssetName);
    if (!found)
        engine::Log::Error(std::string("No tween manager asset: create one at the resource path \"") +
                           AssetName + "\"");
    // Tweens hold their targets weakly, so they are always safe; the room keeps a busy screen from growing
    // the tween storage.
    Tweens::Install();
    Tweens::SetCapacity(kTweenRoom, kSequenceRoom);
    return found;
}

// --- UI image ---

TweenManager::Tween TweenManager::TweenFillImageTime(engine::Image& img, float to, float duration,
                                                     bool isUsingUnscaleTime) {
    return Timed(Tweens::Fill(img, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenFillImageTime(engine::Image& img, float start, float to,
                                                     float duration, bool isUsingUnscaleTime) {
    // Written at once and not on the tween's first update, so the image shows the start fill
    // immediately and the shorter form sets out from it.
    img.SetFillAmount(start);
    return TweenFillImageTime(img, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenFillImageVelocity(engine::Image& img, float to, float velocity,
                                                         bool isUsingUnscaleTime) {
    // A fill of 0.25 going to 1 at 0.5 per second covers 0.75 and takes 1.5 seconds. The absolute
    // value lets an emptying image use a positive velocity as well.
    return TweenFillImageTime(img, to, DurationOf(std::abs(to - img.fillAmount()), velocity),
                              isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenFillImageVelocity(engine::Image& img, float start, float to,
                                                         float velocity, bool isUsingUnscaleTime) {
    // Has to come before the call below, which measures the distance from the image's current
    // fill. In the other order the duration would be worked out from the old fill.
    img.SetFillAmount(start);
    return TweenFillImageVelocity(img, to, velocity, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenChangeAlphaImage(engine::Image& img, float to, float duration,
                                                        bool isUsingUnscaleTime) {
    return Timed(Tweens::Fade(img, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenChangeAlphaImage(engine::Image& img, float start, float to,
                                                        float duration, bool isUsingUnscaleTime) {
    Master::ChangeAlpha(img, start);
    return TweenChangeAlphaImage(img, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenColorImage(engine::Image& img, Color to, float duration,
                                                  bool isUsingUnscaleTime) {
    return Timed(Tweens::ToColor(img, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenColorImage(engine::Image& img, Color start, Color to, float duration,
                                                  bool isUsingUnscaleTime) {
    // Replaces the whole colour at once, alpha included, so a start colour with alpha 0 hides the
    // image until the tween brings it back.
    img.SetColor(start);
    return TweenColorImage(img, to, duration, isUsingUnscaleTime);
}

// --- UI text ---

TweenManager::Tween TweenManager::TweenerColorText(engine::Text& text, Color to, float duration,
                                                   bool isUsingUnscaleTime) {
    return Timed(Tweens::ToColor(text, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenerColorText(engine::Text& text, Color start, Color to, float duration,
                                                   bool isUsingUnscaleTime) {
    // The form called next takes no start and sets out from the text's present colour, so the
    // start colour has to be on the text by then.
    text.SetColor(start);
    return TweenerColorText(text, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenChangeAlphaText(engine::Text& text, float to, float duration,
                                                       bool isUsingUnscaleTime) {
    return Timed(Tweens::Fade(text, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenChangeAlphaText(engine::Text& text, float start, float to,
                                                       float duration, bool isUsingUnscaleTime) {
    Master::ChangeAlpha(text, start);
    return TweenChangeAlphaText(text, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenRunTextTime(engine::Text& text, std::string st, float duration,
                                                   bool isUsingUnscaleTime) {
    // The string is taken by value and moved on, so the caller's own string may change or go away
    // while the text is still being typed.
    auto tween = Tweens::TypeText(text, std::move(st), duration);
    // A linear ease reveals the characters at an even pace; a curved one would bunch them together
    // at one end of the duration.
    tween.SetEase(engine::Ease::Linear);
    return Timed(tween, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenRunTextVelocity(engine::Text& text, std::string st,
                                                       float secondPerLetter, bool isUsingUnscaleTime) {
    // The parameter is seconds per character and not a speed, so it multiplies: 20 characters at
    // 0.05 take 1 second. The count has a statement of its own because the next one moves the
    // string away, and the evaluation order of call arguments would not guarantee that the
    // counting came first.
    const float duration = CharacterCount(st) * secondPerLetter;
    return TweenRunTextTime(text, std::move(st), duration, isUsingUnscaleTime);
}

// --- canvas group and sprite renderer ---

TweenManager::Tween TweenManager::TweenChangeAlphaCanvasGroup(engine::CanvasGroup& group, float to,
                                                              float duration, bool isUsingUnscaleTime) {
    return Timed(Tweens::Fade(group, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenChangeAlphaCanvasGroup(engine::CanvasGroup& group, float start,
                                                              float to, float duration,
                                                              bool isUsingUnscaleTime) {
    // The group is given its alpha directly, while the image, text and sprite forms set their
    // start alpha through Master::ChangeAlpha.
    group.SetAlpha(start);
    return TweenChangeAlphaCanvasGroup(group, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenChangeAlphaSpriteRend(engine::SpriteRenderer& sprite, float to,
                                                             float duration, bool isUsingUnscaleTime) {
    return Timed(Tweens::Fade(sprite, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenChangeAlphaSpriteRend(engine::SpriteRenderer& sprite, float start,
                                                             float to, float duration,
                                                             bool isUsingUnscaleTime) {
    Master::ChangeAlpha(sprite, start);
    return TweenChangeAlphaSpriteRend(sprite, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenColorSpriteRend(engine::SpriteRenderer& sprite, Color start, Color to,
                                                       float duration, bool isUsingUnscaleTime) {
    // Builds its tween directly after setting the start colour, instead of passing on to a shorter
    // overload.
    sprite.SetColor(start);
    return Timed(Tweens::ToColor(sprite, to, duration), isUsingUnscaleTime);
}

// --- scale ---

TweenManager::Tween TweenManager::TweenScaleTime(engine::Transform& trans, Vector3 to, float duration,
                                                 bool isUsingUnscaleTime) {
    // The vector gives each axis its own target; TweenScale takes a single number for all three.
    return Timed(Tweens::Scale(trans, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenScaleTime(engine::Transform& trans, Vector3 start, Vector3 to,
                                                 float duration, bool isUsingUnscaleTime) {
    trans.SetLocalScale(start);
    return TweenScaleTime(trans, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenScaleY(engine::Transform& trans, float to, float duration,
                                              bool isUsingUnscaleTime) {
    // Builds a full target from the present scale with only y replaced: (2, 1, 1) with `to` 3 aims
    // at (2, 3, 1). x and z are copied at the moment of the call, so a change made to them later
    // is not reflected in the target.
    Vector3 end = trans.localScale();
    end.y = to;
    return TweenScaleTime(trans, end, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenScaleY(engine::Transform& trans, float start, float to, float duration,
                                              bool isUsingUnscaleTime) {
    // Set before the call below, which copies the scale to build its target. x and z pass through
    // both steps unchanged.
    SetScaleY(trans, start);
    return TweenScaleY(trans, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenScale(engine::Transform& trans, float to, float duration,
                                             bool isUsingUnscaleTime) {
    return Timed(Tweens::Scale(trans, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenScale(engine::Transform& trans, float start, float to, float duration,
                                             bool isUsingUnscaleTime) {
    // The start is uniform, so an earlier difference between the axes is lost at once.
    trans.SetLocalScale({start, start, start});
    return TweenScale(trans, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenScaleVelocity(engine::Transform& trans, float to, float velocity,
                                                     bool isUsingUnscaleTime) {
    // The distance is read from x alone, which stands for the whole scale only while the three
    // axes are equal. With x already at the target the duration is 0, even if y or z is elsewhere.
    return TweenScale(trans, to, DurationOf(std::abs(to - trans.localScale().x), velocity),
                      isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenScaleVelocity(engine::Transform& trans, float start, float to,
                                                     float velocity, bool isUsingUnscaleTime) {
    // Making the axes equal first lets the x reading in the next call stand for all of them. From
    // 0.5 to 2 at 3 per second takes 0.5 seconds.
    trans.SetLocalScale({start, start, start});
    return TweenScaleVelocity(trans, to, velocity, isUsingUnscaleTime);
}

// --- rectangle size ---

TweenManager::Tween TweenManager::TweenSizeDelta(engine::RectTransform& rect, Vector2 to, float duration,
                                                 bool isUsingUnscaleTime) {
    return Timed(Tweens::Resize(rect, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenSizeDelta(engine::RectTransform& rect, Vector2 start, Vector2 to,
                                                 float duration, bool isUsingUnscaleTime) {
    rect.SetSizeDelta(start);
    return TweenSizeDelta(rect, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenSizeDeltaY(engine::RectTransform& rect, float to, float duration,
                                                  bool isUsingUnscaleTime) {
    // Resize takes both sizes, so the present x is passed as its own target: (200, 50) with `to`
    // 80 aims at (200, 80). The x value is the one at the moment of the call.
    return TweenSizeDelta(rect, {rect.sizeDelta().x, to}, duration, isUsingUnscaleTime);
}

// --- position ---

TweenManager::Tween TweenManager::TweenMoveTime(engine::Transform& trans, Vector3 to, float duration,
                                                bool isLocal, bool isUsingUnscaleTime) {
    // The flag decides how `to` is read: relative to the parent when local, in world coordinates
    // otherwise.
    auto tween = isLocal ? Tweens::LocalMove(trans, to, duration) : Tweens::Move(trans, to, duration);
    return Timed(tween, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveTime(engine::Transform& trans, Vector3 start, Vector3 to,
                                                float duration, bool isLocal, bool isUsingUnscaleTime) {
    // The start goes through the same isLocal choice as the target, which keeps both ends of the
    // move in one space.
    SetPosition(trans, start, isLocal);
    return TweenMoveTime(trans, to, duration, isLocal, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveVelocity(engine::Transform& trans, Vector3 to, float velocity,
                                                    bool isLocal, bool isUsingUnscaleTime) {
    // Straight-line distance in the space of the move: (0, 0, 0) to (3, 4, 0) is 5, so a velocity
    // of 10 gives 0.5 seconds. A transform already at the target gets a duration of 0.
    const float distance = Vector3::Distance(Position(trans, isLocal), to);
    return TweenMoveTime(trans, to, DurationOf(distance, velocity), isLocal, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveVelocity(engine::Transform& trans, Vector3 start, Vector3 to,
                                                    float velocity, bool isLocal, bool isUsingUnscaleTime) {
    // Placed first, because the next call measures its distance from wherever the transform
    // stands.
    SetPosition(trans, start, isLocal);
    return TweenMoveVelocity(trans, to, velocity, isLocal, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveVelocityX(engine::Transform& trans, float to, float velocity,
                                                     bool isLocal, bool isUsingUnscaleTime) {
    // Only the x gap sets the time, so y and z make no difference. Going from x = 2 to x = -4 at 3
    // per second covers 6 units in 2 seconds.
    const float distance = std::abs(to - Axis(Position(trans, isLocal), 0));
    return Timed(MoveAxis(trans, 0, to, DurationOf(distance, velocity), isLocal), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveVelocityX(engine::Transform& trans, float start, float to,
                                                     float velocity, bool isLocal, bool isUsingUnscaleTime) {
    // Puts x at the start and leaves y and z alone; the velocity form then measures from this new
    // x.
    SetAxis(trans, 0, start, isLocal);
    return TweenMoveVelocityX(trans, to, velocity, isLocal, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveVelocityY(engine::Transform& trans, float to, float velocity,
                                                     bool isLocal, bool isUsingUnscaleTime) {
    // The same calculation on axis 1: from y = 1 to y = 4 at 2 per second takes 1.5 seconds.
    const float distance = std::abs(to - Axis(Position(trans, isLocal), 1));
    return Timed(MoveAxis(trans, 1, to, DurationOf(distance, velocity), isLocal), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveVelocityY(engine::Transform& trans, float start, float to,
                                                     float velocity, bool isLocal, bool isUsingUnscaleTime) {
    // x and z stay where they are, and the distance below counts from the new y.
    SetAxis(trans, 1, start, isLocal);
    return TweenMoveVelocityY(trans, to, velocity, isLocal, isUsingUnscaleTime);
}

// --- jumps ---

TweenManager::Sequence TweenManager::TweenJumpTime(engine::Transform& trans, Vector3 to, float jumpPower,
                                                   int numJump, float duration, bool isLocal,
                                                   bool isUsingUnscaleTime) {
    // The inner call yields a Sequence, so this picks the Sequence overload of Timed.
    return Timed(Jump(trans, to, jumpPower, numJump, duration, isLocal), isUsingUnscaleTime);
}
TweenManager::Sequence TweenManager::TweenJumpTime(engine::Transform& trans, Vector3 start, Vector3 to,
                                                   float jumpPower, int numJump, float duration, bool isLocal,
                                                   bool isUsingUnscaleTime) {
    trans.SetPosition(start);
    return TweenJumpTime(trans, to, jumpPower, numJump, duration, isLocal, isUsingUnscaleTime);
}
TweenManager::Sequence TweenManager::TweenJumpVelocity(engine::Transform& trans, Vector3 to, float jumpPower,
                                                       int numJump, float velocity, bool isLocal,
                                                       bool isUsingUnscaleTime) {
    const float duration = DurationOf(Vector3::Distance(trans.position(), to), velocity);
    return TweenJumpTime(trans, to, jumpPower, numJump, duration, isLocal, isUsingUnscaleTime);
}
TweenManager::Sequence TweenManager::TweenJumpVelocity(engine::Transform& trans, Vector3 start, Vector3 to,
                                                       float jumpPower, int numJump, float velocity,
                                                       bool isLocal, bool isUsingUnscaleTime) {
    trans.SetPosition(start);
    return TweenJumpVelocity(trans, to, jumpPower, numJump, velocity, isLocal, isUsingUnscaleTime);
}

// --- rotation, shake ---

TweenManager::Tween TweenManager::TweenRotate(engine::Transform& trans, Vector3 to, float duration,
                                              engine::RotateMode mode, bool isLocal,
                                              bool isUsingUnscaleTime) {
    // The rotate mode is passed straight to the library, and isLocal only decides whether the
    // angles are relative to the parent or to the world.
    auto tween =
        isLocal ? Tweens::LocalRotate(trans, to, duration, mode) : Tweens::Rotate(trans, to, duration, mode);
    return Timed(tween, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenRotate(engine::Transform& trans, Vector3 start, Vector3 to,
                                              float duration, engine::RotateMode mode, bool isLocal,
                                              bool isUsingUnscaleTime) {
    // The start angles go into the same space the tween turns in. Under a rotated parent, mixing
    // the two would begin the turn from a different orientation than the one asked for.
    if (isLocal)
        trans.SetLocalEulerAngles(start);
    else
        trans.SetEulerAngles(start);
    return TweenRotate(trans, to, duration, mode, isLocal, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenShake(engine::Transform& trans, float duration, float strength,
                                             int vibrato, float randomness, bool snapping, bool fadeOut,
                                             bool isUsingUnscaleTime) {
    // The shake settings are forwarded unchanged; the choice of clock is all that is added.
    return Timed(Tweens::ShakePosition(trans, duration, strength, vibrato, randomness, snapping, fadeOut),
                 isUsingUnscaleTime);
}

// --- anchored position ---

TweenManager::Tween TweenManager::TweenMoveAnchorTime(engine::RectTransform& rect, Vector2 to, float duration,
                                                      bool isUsingUnscaleTime) {
    // Works on the rectangle's anchored position and not on the world or local position used by
    // the TweenMove methods for transforms, so targets for the two groups are not interchangeable.
    return Timed(Tweens::AnchorMove(rect, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorTime(engine::RectTransform& rect, Vector2 start, Vector2 to,
                                                      float duration, bool isUsingUnscaleTime) {
    rect.SetAnchoredPosition(start);
    return TweenMoveAnchorTime(rect, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorVelocity(engine::RectTransform& rect, Vector2 to,
                                                          float velocity, bool isUsingUnscaleTime) {
    // The velocity is in anchored units per second: (0, 0) to (60, 80) is 100 units, which takes
    // 0.25 seconds at 400.
    const float distance = Vector2::Distance(rect.anchoredPosition(), to);
    return TweenMoveAnchorTime(rect, to, DurationOf(distance, velocity), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorVelocity(engine::RectTransform& rect, Vector2 start,
                                                          Vector2 to, float velocity,
                                                          bool isUsingUnscaleTime) {
    // Comes first so that the distance is measured from the start and not from the rectangle's
    // earlier place.
    rect.SetAnchoredPosition(start);
    return TweenMoveAnchorVelocity(rect, to, velocity, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorTimeX(engine::RectTransform& rect, float to, float duration,
                                                       bool isUsingUnscaleTime) {
    return Timed(AnchorAxis(rect, 0, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorTimeX(engine::RectTransform& rect, float start, float to,
                                                       float duration, bool isUsingUnscaleTime) {
    // Only x jumps to the start; the anchored y keeps its value.
    SetAnchorAxis(rect, 0, start);
    return TweenMoveAnchorTimeX(rect, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorTimeY(engine::RectTransform& rect, float to, float duration,
                                                       bool isUsingUnscaleTime) {
    return Timed(AnchorAxis(rect, 1, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorTimeY(engine::RectTransform& rect, float start, float to,
                                                       float duration, bool isUsingUnscaleTime) {
    // The mirror of the x form: y jumps to the start and the anchored x is kept.
    SetAnchorAxis(rect, 1, start);
    return TweenMoveAnchorTimeY(rect, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorVelocityX(engine::RectTransform& rect, float to,
                                                           float velocity, bool isUsingUnscaleTime) {
    // Takes the x gap alone: from 50 to -50 at 200 per second is 100 units in 0.5 seconds. The
    // anchored y plays no part in the time.
    const float duration = DurationOf(std::abs(to - AnchorAxisValue(rect, 0)), velocity);
    return TweenMoveAnchorTimeX(rect, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorVelocityX(engine::RectTransform& rect, float start, float to,
                                                           float velocity, bool isUsingUnscaleTime) {
    // Written before the velocity form reads the anchored x for its distance.
    SetAnchorAxis(rect, 0, start);
    return TweenMoveAnchorVelocityX(rect, to, velocity, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorVelocityY(engine::RectTransform& rect, float to,
                                                           float velocity, bool isUsingUnscaleTime) {
    // The y gap alone sets the time: from -30 to 0 at 60 per second takes 0.5 seconds.
    const float duration = DurationOf(std::abs(to - AnchorAxisValue(rect, 1)), velocity);
    return TweenMoveAnchorTimeY(rect, to, duration, isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenMoveAnchorVelocityY(engine::RectTransform& rect, float start, float to,
                                                           float velocity, bool isUsingUnscaleTime) {
    // The next call reads the anchored y back, so the start has to be stored by then.
    SetAnchorAxis(rect, 1, start);
    return TweenMoveAnchorVelocityY(rect, to, velocity, isUsingUnscaleTime);
}

// --- camera ---

TweenManager::Tween TweenManager::TweenOrthoCameraSize(engine::Camera& camera, float to, float duration,
                                                       bool isUsingUnscaleTime) {
    // The orthographic size does not shape a perspective view, so the effect is seen only on an
    // orthographic camera.
    return Timed(Tweens::OrthoSize(camera, to, duration), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenOrthoCameraSizeVelocity(engine::Camera& camera, float to,
                                                               float velocity, bool isUsingUnscaleTime) {
    // Going from size 5 to 8 at 2 per second takes 1.5 seconds, and the way back takes the same
    // because the sign is dropped.
    const float duration = DurationOf(std::abs(to - camera.orthographicSize()), velocity);
    return TweenOrthoCameraSize(camera, to, duration, isUsingUnscaleTime);
}

// --- calls, free floats, eases, kills ---

TweenManager::Tween TweenManager::TweenDelay(float delayTime, std::function<void()> callback,
                                             bool isUsingUnscaleTime) {
    // DelayedCall accepts the clock flag itself, so this does not go through Timed. The returned
    // handle lets the caller cancel the pending call, for example with KillTween.
    return Tweens::DelayedCall(delayTime, std::move(callback), isUsingUnscaleTime);
}
TweenManager::Tween TweenManager::TweenFloatTime(float from, float to, float duration,
                                                 std::function<void(float)> onUpdate) {
    // The value lives with the tween's getter and setter, so the tween needs no target.
    auto value = std::make_shared<float>(from);
    auto tween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, to, duration);
    // Calling an empty std::function throws, so the callback is attached only when there is one.
    // It holds its own reference to the shared float and passes on what the setter last stored. No
    // clock is chosen here, unlike in the methods that go through Timed.
    if (onUpdate) tween.OnUpdate([value, onUpdate = std::move(onUpdate)] { onUpdate(*value); });
    return tween;
}
TweenManager::Tween TweenManager::TweenFloatVelocity(float from, float to, float velocity,
                                                     std::function<void(float)> onUpdate) {
    // Both ends are arguments, so nothing has to be read from an object: from 10 to 4 at 3 per
    // second takes 2 seconds.
    return TweenFloatTime(from, to, DurationOf(std::abs(to - from), velocity), std::move(onUpdate));
}
float TweenManager::TweenEasedValue(float from, float to, float lifetimePercentage, engine::Ease ease) const {
    // Works out a single eased value and starts no tween, for callers that keep track of progress
    // themselves.
    return engine::EasedValue(from, to, lifetimePercentage, ease);
}
float TweenManager::TweenEasedValue(float from, float to, float lifetimePercentage,
                                    const engine::EaseCurve& curve) const {
    return engine::EasedValue(from, to, lifetimePercentage, curve);
}
void TweenManager::KillTween(Tween& tween) {
    // An inactive handle returns here, so callers need not check the state of a tween before
    // killing it.
    if (!tween.IsActive()) return;
    tween.Pause();
    tween.Kill(false);
}
// Acts on the whole tween library, so it also reaches tweens that were not started through this
// manager.
void TweenManager::KillAllTween() { Tweens::KillAll(false); }

// --- canned effects ---

TweenManager::Tween TweenManager::ScaleToShow(engine::Transform& trans) {
    // The arguments are start, end and seconds. The scale drops to 0 at once, so a visible object
    // vanishes before it grows, and it ends at 1 whatever its size was before.
    auto tween = TweenScale(trans, 0.0f, 1.0f, 0.4f);
    // OutBack runs past its target and returns, so the object swells a little over full size
    // before it settles.
    tween.SetEase(engine::Ease::OutBack);
    return tween;
}
TweenManager::Tween TweenManager::ScaleToHide(engine::Transform& trans) {
    // Jumps to full scale first, so an object of another size changes abruptly before it shrinks.
    // It ends at scale 0, and nothing here deactivates it.
    auto tween = TweenScale(trans, 1.0f, 0.0f, 0.4f);
    // InBack pulls away from its target first, so the object grows slightly above 1 before it
    // shrinks.
    tween.SetEase(engine::Ease::InBack);
    return tween;
}
TweenManager::Sequence TweenManager::ShakeFail(engine::Transform& trans) {
    auto sequence = Tweens::NewSequence();
    // Swings to 15 degrees, across to -15 and back to 0 in 0.4 seconds. The middle step covers 30
    // degrees, twice the others, and gets twice the time, so the average speed stays at 150
    // degrees per second for an object that starts upright. The last step ends at local angles of
    // zero, so an object with a tilt of its own does not get it back.
    sequence.Append(Tweens::LocalRotate(trans, {0, 0, 15}, 0.1f, engine::RotateMode::Fast))
        .Append(Tweens::LocalRotate(trans, {0, 0, -15}, 0.2f, engine::RotateMode::Fast))
        .Append(Tweens::LocalRotate(trans, {0, 0, 0}, 0.1f, engine::RotateMode::Fast));
    return sequence;
}
// Grows the object to 1.2 in 0.2 seconds, then settles it at 1 in 0.1, and calls onComplete after
// the second step. The second tween is created only when the first completes, and no handle is
// returned to the caller.
void TweenManager::ScaleConfirm(engine::Transform& trans, std::function<void()> onComplete) {
    // The transform may be destroyed during the first step. The handle reveals that, and in that
    // case neither the second step nor onComplete runs.
    engine::Handle<engine::Transform> target(&trans);
    Tweens::Scale(trans, 1.2f, 0.2f).OnComplete([target, onComplete = std::move(onComplete)] {
        if (!target) return;
        Tweens::Scale(*target, 1.0f, 0.1f).OnComplete([onComplete] {
            // The callback is optional, and an empty one would throw if called.
            if (onComplete) onComplete();
        });
    });
}
TweenManager::Sequence TweenManager::JumpTo(engine::Transform& trans, Vector3 to) {
    // One jump of power 3 over half a second. It uses Jump and not LocalJump, so `to` is a world
    // position.
    return Tweens::Jump(trans, to, 3, 1, 0.5f);
}
void TweenManager::FallToGroundAnim(engine::Transform& trans) {
    // Clears what already runs on this transform, because an older scale tween would compete with
    // the squash below, for instance when a second landing follows quickly on the first.
    Tweens::Kill(trans);
    auto sequence = Tweens::NewSequence();
    // Wide and flat, then narrow and tall, then normal, in 0.25 seconds altogether. The targets
    // are absolute, so the object finishes at scale (1, 1, 1) even if it began at another size.
    sequence.Append(Tweens::Scale(trans, Vector3{1.1f, 0.9f, 1}, 0.1f))
        .Append(Tweens::Scale(trans, Vector3{0.9f, 1.1f, 1}, 0.1f))
        .Append(Tweens::Scale(trans, Vector3{1, 1, 1}, 0.05f));
}

}  // namespace WUXLib
