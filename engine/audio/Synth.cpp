/*
 * Builds sounds as plain vectors of samples, with times in seconds turned into sample counts by
 * Count. Tone is a Sweep whose two ends are equal; Melody makes a Tone for each note, puts it
 * through Shape and adds it with Mix at the running time. ToClip comes last, as it clamps the sum
 * and hands the samples to an AudioClip.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Math.h"

namespace engine {

namespace {
constexpr float kRate = static_cast<float>(AudioClip::kDefaultFrequency);

// Only the fraction of the phase counts, so it may grow past 1. Triangle rises from -1 at 0
// through 0 at 0.25 to 1 at 0.5, then falls back.
float Oscillate(Wave wave, float phase) {  // phase in cycles
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(p * 2 * Mathf::PI);
        case Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

// Negative lengths give no samples; a part of a sample is cut off.
size_t Count(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }
}  // namespace

float Synth::NoteFrequency(int midi) {
    // Twelve semitones double the frequency: note 81 gives 440 * 2^(12 / 12) = 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::vector<float> Synth::Tone(float frequency, float seconds, Wave wave, float volume) {
    return Sweep(frequency, frequency, seconds, wave, volume);
}

std::vector<float> Synth::Sweep(float from, float to, float seconds, Wave wave, float volume) {
    std::vector<float> out(Count(seconds));
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Runs from 0 at the first sample to 1 at the last; a single sample would otherwise divide
        // by zero.
        const float t = out.size() > 1 ? static_cast<float>(i) / static_cast<float>(out.size() - 1) : 0;
        out[i] = Oscillate(wave, phase) * volume;
        // The phase is summed step by step, so the wave stays continuous while its frequency
        // changes.
        phase += (from + (to - from) * t) / kRate;
    }
    return out;
}

std::vector<float> Synth::Noise(float seconds, float volume) {
    std::vector<float> out(Count(seconds));
    uint32_t s = 0x1234567u;
    for (auto& v : out) {
        // These xorshift steps never reach 0 from a non-zero state, where the sequence would
        // stick.
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        // The upper 24 bits divided by 2^23 give 0 to just under 2, hence -1 to just under 1 after
        // the subtraction.
        v = (static_cast<float>(s >> 8) / static_cast<float>(1u << 23) - 1.0f) * volume;
    }
    return out;
}

void Synth::Shape(std::vector<float>& samples, const Envelope& e) {
    const float total = static_cast<float>(samples.size()) / kRate;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float level;
        // With the default envelope, t = 0.03 is halfway through the decay: 1 - 0.3 * 0.025 / 0.05
        // = 0.85. A zero attack or decay skips its branch, so neither divides by zero.
        if (t < e.attack)
            level = e.attack > 0 ? t / e.attack : 1;
        else if (t < e.attack + e.decay)
            level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
        else
            level = e.sustain;
        const float left = total - t;
        // The release scales whatever level was reached, so it also fades a note too short to
        // finish its attack or decay.
        if (left < e.release && e.release > 0) level *= left / e.release;
        samples[i] *= level;
    }
}

std::vector<float> Synth::Melody(const std::vector<Note>& notes, float bpm, Wave wave, float volume,
                                 const Envelope& envelope, const std::stop_token& stop) {
    std::vector<float> out;
    const float beat = 60.0f / std::max(bpm, 1.0f);
    float at = 0;
    for (const Note& n : notes) {
        if (stop.stop_requested()) return {};
        const float seconds = n.beats * beat;
        if (n.midi >= 0) {
            auto tone = Tone(NoteFrequency(n.midi), seconds, wave, volume);
            Shape(tone, envelope);
            Mix(out, tone, at);
        } else {
            // A rest only lengthens the output with silence.
            out.resize(std::max(out.size(), Count(at + seconds)), 0.0f);
        }
        at += seconds;
    }
    out.resize(std::max(out.size(), Count(at)), 0.0f);
    return out;
}

void Synth::Mix(std::vector<float>& into, const std::vector<float>& other, float at) {
    const size_t start = Count(at);
    if (into.size() < start + other.size()) into.resize(start + other.size(), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) into[start + i] += other[i];
}

void Synth::LowPass(std::vector<float>& samples, float amount) {
    const float a = Mathf::Clamp(amount, 0.001f, 1.0f);
    float y = 0;
    // Each output moves the fraction a of the way to the input: with a = 0.5, a steady 1 comes out
    // as 0.5, 0.75, 0.875. At a = 1 the samples pass unchanged.
    for (auto& v : samples) v = y += a * (v - y);
}

std::shared_ptr<AudioClip> Synth::ToClip(std::string name, std::vector<float> samples) {
    for (auto& v : samples) v = Mathf::Clamp(v, -1.0f, 1.0f);
    return AudioClip::Create(std::move(name), std::move(samples));
}

}  // namespace engine
