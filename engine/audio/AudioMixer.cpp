/*
 * Turns decibel volumes into linear gains and lets named parameters set them. A parameter maps to
 * a group, and the group works out its gain from the stored decibels whenever it is asked.
 */
#include "audio/AudioMixer.h"

#include <cmath>

namespace engine {

float AudioMixer::DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN is silent too
    // -20 dB gives 10^(-20 / 20) = 0.1; anything above 20 dB is held at a gain of 10.
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

float AudioMixerGroup::gain() const { return AudioMixer::DecibelsToGain(decibels_); }

AudioMixerGroup* AudioMixer::AddGroup(std::string groupName) {
    if (AudioMixerGroup* g = FindGroup(groupName)) return g;
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(groupName), this)));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (auto& g : groups_)
        if (g->name() == groupName) return g.get();
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string parameter, AudioMixerGroup* group) {
    // A null group or one of another mixer is ignored: parameters_ holds bare pointers, which stay
    // valid only for groups this mixer owns.
    if (group && &group->audioMixer() == this) parameters_[std::move(parameter)] = group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end() || std::isnan(decibels)) return false;
    it->second->decibels_ = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    decibels = it->second->decibels_;
    return true;
}

}  // namespace engine
