#pragma once
// A mixer asset: output groups, each with a volume in decibels that an exposed parameter sets
// ("SoundVol", "MusicVol"). A group's gain is 10^(dB / 20); -80 dB and below is silence. Sources sent
// to a group play at their own volume times the group's gain. Owned by Resources (or the caller);
// groups live as long as their mixer. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Resources.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    float volumeDecibels() const { return decibels_; }
    float gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, AudioMixer* mixer) : name_(std::move(name)), mixer_(mixer) {}
    std::string name_;
    AudioMixer* mixer_;
    float decibels_ = 0;
};

class AudioMixer final : public Asset {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static float DecibelsToGain(float decibels);

    // Adds a group (or returns the one of that name).
    AudioMixerGroup* AddGroup(std::string groupName);
    // Null when there is no such group.
    AudioMixerGroup* FindGroup(std::string_view groupName) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Makes `parameter` set the volume of `group`.
    void ExposeParameter(std::string parameter, AudioMixerGroup* group);
    // False (and nothing changes) for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> parameters_;
};

}  // namespace engine
