#pragma once
// An authored curve: values at times, read in between by straight lines and held flat before the first
// key and after the last. Keys are kept sorted by time.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Inserts in time order; a key at a time already present replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // 0 for a curve with no key.
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
