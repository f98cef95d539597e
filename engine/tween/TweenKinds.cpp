/*
 * Turns a loop number and a time within that loop into rotations, shakes, jumps, typed text,
 * delayed calls and sequences. The moving kinds capture their starting state in Startup and
 * compute each Render from it, not from the last frame, so they can be sought in both directions.
 * A sequence is itself a tween: its Render moves an inner timeline with Seek, which drives the
 * child tweens through their GoTo.
 */
#include "tween/TweenKinds.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/Random.h"

namespace engine::tween_detail {

namespace {
// A yoyo's backward loops retrace the forward curve.
float EasedAt(const Core& core, float t, bool reversed) { return core.Eased(reversed ? 1.0f - t : t); }
}  // namespace

// ---- rotation

bool RotateCore::SetStart(const void* value, const std::type_info& type) {
    if (type != typeid(Vector3) || started || targetGone()) return false;
    startEuler_ = *static_cast<const Vector3*>(value);
    startRotation_ = Quaternion::Euler(startEuler_);
    startFixed_ = true;
    Write(startRotation_);
    return true;
}

bool RotateCore::SwapToFrom() {
    // Adding modes have no end orientation to come back to.
    if (started || targetGone() || mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd)
        return false;
    // Read before SetStart writes the new start, because this orientation becomes the end.
    const Vector3 current = Read().eulerAngles();
    const Vector3 from = relative ? current + endInput : endInput;
    endInput = current;
    relative = false;
    return SetStart(&from, typeid(Vector3));
}

bool RotateCore::Startup() {
    if (!startFixed_) {
        startRotation_ = Read();
        startEuler_ = startRotation_.eulerAngles();
    }
    const Vector3 end = relative ? startEuler_ + endInput : endInput;
    switch (mode) {
        case RotateMode::Fast:
            // From 350 to 10 degrees this gives 20, where a plain difference gives -340.
            change_ = {Mathf::DeltaAngle(startEuler_.x, end.x), Mathf::DeltaAngle(startEuler_.y, end.y),
                       Mathf::DeltaAngle(startEuler_.z, end.z)};
            break;
        case RotateMode::FastBeyond360:
            change_ = end - startEuler_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            change_ = endInput;
            break;
    }
    return true;
}

void RotateCore::Render(int64_t loop, double at, bool) {
    const float e = EasedAt(*this, Progress(at), Reversed(loop));
    // In the third loop (loop 2) at e = 0.5, Incremental gives 2.5 times the change; the other
    // loop types give 0.5.
    const float turns = (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f) + e;
    const Vector3 amount = change_ * turns;
    switch (mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            Write(Quaternion::Euler(startEuler_ + amount));
            break;
        case RotateMode::WorldAxisAdd:
            Write((Quaternion::Euler(amount) * startRotation_).Normalized());
            break;
        case RotateMode::LocalAxisAdd:
            Write((startRotation_ * Quaternion::Euler(amount)).Normalized());
            break;
    }
}

// ---- shake

bool ShakeCore::Startup() {
    origin_ = transform->localPosition();
    // Vibrato 10 over 0.5 s gives 5 points. The minimum of 2 leaves one real offset and keeps the
    // fade divisor above zero. The loop below stops before the last point, which stays zero so
    // that the shake settles at the origin.
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    points_.assign(static_cast<size_t>(count), Vector3::zero());
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        // Each shake heads roughly back across the origin, `randomness` degrees off the opposite way.
        if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        Vector3 p{std::cos(angle * Mathf::Deg2Rad) * strength * fade,
                  std::sin(angle * Mathf::Deg2Rad) * strength * fade, 0};
        if (snapping) p = {std::round(p.x), std::round(p.y), 0};
        points_[static_cast<size_t>(i)] = p;
    }
    return true;
}

void ShakeCore::Render(int64_t loop, double at, bool) {
    const float e = std::clamp(EasedAt(*this, Progress(at), Reversed(loop)), 0.0f, 1.0f);
    const float along = e * static_cast<float>(points_.size());
    // With 5 points, e = 0.5 gives along = 2.5, halfway from points_[1] to points_[2]. At e = 1
    // along equals the size, so the index is capped.
    const size_t i = std::min(static_cast<size_t>(along), points_.size() - 1);
    const Vector3 from = i == 0 ? Vector3::zero() : points_[i - 1];
    const Vector3 offset =
        e >= 1.0f ? Vector3::zero() : from + (points_[i] - from) * (along - static_cast<float>(i));
    transform->SetLocalPosition(origin_ + offset);
}

// ---- jump

bool JumpCore::Startup() {
    start_ = Read();
    end_ = relative ? start_ + endInput : endInput;
    return true;
}

void JumpCore::Render(int64_t loop, double at, bool) {
    const float e = EasedAt(*this, Progress(at), Reversed(loop));
    Vector3 p = start_ + (end_ - start_) * e;
    const float hops = e * static_cast<float>(std::max(jumps, 1));
    // Two jumps at e = 0.25 give hops = 0.5, so f = 0.5 and the parabola below reaches 4 * 0.5 *
    // 0.5 = 1 times power. At e = 1, f is 0 and the object lands on the end point.
    const float f = hops - std::floor(hops);
    p.y += 4.0f * f * (1.0f - f) * power;
    local ? transform->SetLocalPosition(p) : transform->SetPosition(p);
}

// ---- typed text

void TextCore::SetText(std::string text) {
    // Works out in ends_ where the text may be cut, so that Render only has to look up a length.
    // For one letter, a four-byte tag and another letter the ends are 5 and 6. Tags before the
    // first character come out together with it.
    text_ = std::move(text);
    ends_.clear();
    size_t i = 0;
    auto skipTags = [&] {
        while (i < text_.size() && text_[i] == '<') {
            const size_t close = text_.find('>', i);
            if (close == std::string::npos) return;
            i = close + 1;
        }
    };
    while (i < text_.size()) {
        const auto lead = static_cast<unsigned char>(text_[i]);
        size_t len = 1;
        if ((lead & 0xE0) == 0xC0)
            len = 2;
        else if ((lead & 0xF0) == 0xE0)
            len = 3;
        else if ((lead & 0xF8) == 0xF0)
            len = 4;
        if (lead == '<' && text_.find('>', i) != std::string::npos) {
            skipTags();
            if (!ends_.empty()) ends_.back() = i;  // a tag right after a character shows with it
            continue;
        }
        i = std::min(i + len, text_.size());
        ends_.push_back(i);
    }
}

void TextCore::Render(int64_t loop, double at, bool) {
    const float e = std::clamp(EasedAt(*this, Progress(at), Reversed(loop)), 0.0f, 1.0f);
    // The small addition keeps a product that float rounding leaves just under 3 from showing two
    // characters instead of three.
    const auto count = static_cast<size_t>(std::floor(e * static_cast<float>(ends_.size()) + 1e-4f));
    const size_t shown = std::min(count, ends_.size());
    // shown_ starts at the largest size_t, so the first Render calls the setter even for zero
    // characters.
    if (shown == shown_) return;
    shown_ = shown;
    setter(text_.substr(0, shown == 0 ? 0 : ends_[shown - 1]));
}

// ---- delayed call

void CallCore::Render(int64_t, double at, bool callbacks) {
    if (at < duration) {
        // Seeking back before the end arms the call again. A silent pass over the end uses it up
        // without running the action.
        called_ = false;
        return;
    }
    if (called_) return;
    called_ = true;
    if (callbacks) Call(action, "DelayedCall");
}

// ---- sequence

bool SequenceCore::Place(Core* tween, double at) {
    if (started || killed) {
        Log::Warning("a sequence can only be changed before it starts");
        return false;
    }
    if (!tween || tween->started || tween->killed || tween->parent) {
        Log::Warning("a tween can join a sequence only before it starts, and only one sequence");
        return false;
    }
    for (const Core* p = this; p; p = p->parent)
        if (p == tween) {
            Log::Warning("a sequence cannot contain itself");
            return false;
        }
    if (tween->loops < 0) tween->loops = 1;  // an endless tween would never let its sequence end
    tween->parent = this;
    // GoTo ignores delay, so a nested tween's delay is moved into its start. Placed at 1 with
    // delay 0.5 and two loops of 2 s, it starts at 1.5 and stretches the sequence to at least 5.5,
    // while lastStart stays 1.
    const double start = at + tween->delay;
    items_.push_back({tween, {}, start, false});
    lastStart = at;
    duration = std::max(duration, start + tween->fullDuration());
    return true;
}

void SequenceCore::PlaceCallback(double at, std::function<void()> callback) {
    if (started || killed) {
        Log::Warning("a sequence can only be changed before it starts");
        return;
    }
    items_.push_back({nullptr, std::move(callback), at, false});
    lastStart = at;
    duration = std::max(duration, at);
}

void SequenceCore::AppendInterval(double seconds) {
    if (started || killed) {
        Log::Warning("a sequence can only be changed before it starts");
        return;
    }
    if (seconds > 0) duration += seconds;
}

bool SequenceCore::Startup() {
    // Items due in the same frame then run in the order of their times, not of their placing.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& x, const Item& y) { return x.start < y.start; });
    return true;
}

// Moves the timeline from at_ to `to`. Going forward fires due callbacks once and plays the tweens
// that have begun; going back is silent, re-arms callbacks later than `to` and rewinds started
// tweens.
void SequenceCore::Seek(double to, bool callbacks) {
    const double from = at_;
    at_ = to;
    // A callback that kills or re-seeks the sequence ends this pass.
    auto stop = [&] { return killed || at_ != to; };
    if (to >= from) {
        for (auto& it : items_) {
            if (!it.tween) {
                if (!it.fired && to >= it.start) {
                    it.fired = true;
                    if (callbacks) Call(it.callback, "sequence");
                }
            } else {
                Core* c = it.tween;
                if (c->killed || to < it.start) continue;
                // Without this, a finished tween would render its end value and run OnUpdate again
                // on every later frame.
                if (c->completed && from >= it.start + c->fullDuration()) continue;
                c->GoTo(to - it.start, callbacks);
            }
            if (stop()) return;
        }
        return;
    }
    // Last item first, so that where two tweens change the same value, the earlier one's state is
    // written last and stands.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        if (!it.tween) {
            if (to < it.start) it.fired = false;
            continue;
        }
        Core* c = it.tween;
        if (c->killed || !c->started || from < it.start) continue;
        c->GoTo(std::max(0.0, to - it.start), false);
        if (stop()) return;
    }
}

void SequenceCore::Render(int64_t loop, double at, bool callbacks) {
    // A backward yoyo loop mirrors the time before easing: 1 s into a 4 s loop gives u = 0.75, and
    // a Linear ease seeks to 3. The clamp keeps an overshooting ease within the timeline.
    double u = duration > 0 ? at / duration : 1.0;
    if (Reversed(loop)) u = 1.0 - u;
    Seek(std::clamp(static_cast<double>(Eased(static_cast<float>(u))), 0.0, 1.0) * duration, callbacks);
}

void SequenceCore::LoopChanged(int64_t from, int64_t to, bool callbacks) {
    const bool yoyo = loopType == LoopType::Yoyo;
    if (to > from) {
        Seek(Reversed(from) ? 0.0 : duration, callbacks);  // the rest of the loop it was in
        if (killed) return;
        Seek(yoyo && Reversed(to) ? duration : 0.0, false);  // restart rewinds to the start values
        // Seek re-arms only callbacks that lie after its destination, so one placed at 0 would
        // stay fired after the rewind to 0.
        if (!Reversed(to))
            for (auto& it : items_) it.fired = false;
        return;
    }
    // Played backwards by an outer sequence: to the start of this loop, then to the end of the earlier one.
    Seek(Reversed(from) ? duration : 0.0, false);
    Seek(yoyo && Reversed(to) ? 0.0 : duration, false);
}

void SequenceCore::KillChildren() {
    // The children's own OnKill callbacks do not run. Their cores stay in items_, where
    // TweenSystem::Free finds them.
    for (auto& it : items_)
        if (it.tween) it.tween->Kill(true);
}

}  // namespace engine::tween_detail
