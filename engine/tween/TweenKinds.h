#pragma once
// Internal: the kinds of tween behind the shortcuts of Tweens.h.
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Transform.h"
#include "tween/TweenCore.h"

namespace engine {

namespace tween_detail {

// Arithmetic of the value types a value tween interpolates.
inline Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color operator*(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// A value read through a getter and written through a setter (guarded by the target, when it has one).
template <class T>
class ValueCore final : public Core {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endInput{};

    bool SetStart(const void* value, const std::type_info& type) override {
        if (type != typeid(T) || started) return false;
        start_ = *static_cast<const T*>(value);
        startFixed_ = true;
        if (!targetGone()) setter(start_);
        return true;
    }
    bool SwapToFrom() override {
        if (started || targetGone()) return false;
        const T current = getter();
        start_ = relative ? current + endInput : endInput;
        endInput = current;
        relative = false;
        startFixed_ = true;
        setter(start_);
        return true;
    }

protected:
    bool Startup() override {
        if (!startFixed_) start_ = getter();
        const T end = relative ? start_ + endInput : endInput;
        change_ = end - start_;
        return true;
    }
    void Render(int64_t loop, double at, bool) override {
        const float t = Progress(at);
        const float e = Eased(Reversed(loop) ? 1.0f - t : t);
        T base = start_;
        if (loopType == LoopType::Incremental) base = base + change_ * static_cast<float>(loop);
        setter(base + change_ * e);
    }

private:
    T start_{};
    T change_{};
    bool startFixed_ = false;
};

// Rotation of a transform, world or local, in one of the rotate modes.
class RotateCore final : public Core {
public:
    Transform* transform = nullptr;  // valid while the target lives
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    Vector3 endInput;

    bool SetStart(const void* value, const std::type_info& type) override;
    bool SwapToFrom() override;

protected:
    bool Startup() override;
    void Render(int64_t loop, double at, bool) override;

private:
    Quaternion Read() const { return local ? transform->localRotation() : transform->rotation(); }
    void Write(const Quaternion& q) const {
        local ? transform->SetLocalRotation(q) : transform->SetRotation(q);
    }
    Quaternion startRotation_;
    Vector3 startEuler_;
    Vector3 change_;
    bool startFixed_ = false;
};

// Random offsets around the position at the start, fading out, back at the start at the end.
class ShakeCore final : public Core {
public:
    Transform* transform = nullptr;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;

protected:
    bool Startup() override;
    void Render(int64_t loop, double at, bool) override;

private:
    Vector3 origin_;
    std::vector<Vector3> points_;  // offsets; the last one is zero
};

// Moves to a point in hops: straight across, and `power` high on every hop.
class JumpCore final : public Core {
public:
    Transform* transform = nullptr;
    bool local = false;
    Vector3 endInput;
    float power = 1;
    int jumps = 1;

protected:
    bool Startup() override;
    void Render(int64_t loop, double at, bool) override;

private:
    Vector3 Read() const { return local ? transform->localPosition() : transform->position(); }
    Vector3 start_;
    Vector3 end_;
};

// Types a text character by character (UTF-8 aware; rich-text tags appear whole and take no time).
class TextCore final : public Core {
public:
    std::function<void(const std::string&)> setter;
    void SetText(std::string text);

protected:
    bool Startup() override { return true; }
    void Render(int64_t loop, double at, bool) override;

private:
    std::string text_;
    std::vector<size_t> ends_;  // byte length of the text shown with 1, 2, ... characters
    size_t shown_ = static_cast<size_t>(-1);
};

// A call after a wait: the wait is the tween's length, so it can be killed and completed as one.
class CallCore final : public Core {
public:
    std::function<void()> action;

protected:
    bool Startup() override { return true; }
    void Render(int64_t, double at, bool callbacks) override;

private:
    bool called_ = false;
};

// Tweens and callbacks placed on one timeline.
class SequenceCore final : public Core {
public:
    SequenceCore() { ease = Ease::Linear; }
    struct Item {
        Core* tween = nullptr;
        std::function<void()> callback;
        double start = 0;
        bool fired = false;
    };
    // Places a tween that has not started and belongs to no sequence; false (and a warning) otherwise.
    bool Place(Core* tween, double at);
    void PlaceCallback(double at, std::function<void()> callback);
    void AppendInterval(double seconds);
    double lastStart = 0;  // where the last placed item starts, for Join
    const std::vector<Item>& items() const { return items_; }

protected:
    bool Startup() override;
    void Render(int64_t loop, double at, bool callbacks) override;
    void LoopChanged(int64_t from, int64_t to, bool callbacks) override;
    void KillChildren() override;

private:
    void Seek(double to, bool callbacks);
    std::vector<Item> items_;
    double at_ = 0;  // where the timeline stands
};

}  // namespace tween_detail
}  // namespace engine
