#pragma once
// Sound synthesis for the game's sounds and music, made at start instead of shipping audio files.
// Everything works on mono float samples at AudioClip::kDefaultFrequency; values are kept in -1..1 by
// the caller's volumes (ToClip clips anything beyond).
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw };

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.05f;    // seconds down to `sustain`
    float sustain = 0.7f;   // level
    float release = 0.08f;  // seconds to silence at the end
};

struct Note {
    int midi = 60;  // 60 is middle C; below 0 is a rest
    float beats = 1;
};

class Synth {
public:
    static float NoteFrequency(int midi);  // 69 is 440 Hz
    static std::vector<float> Tone(float frequency, float seconds, Wave wave = Wave::Sine,
                                   float volume = 0.5f);
    // A tone gliding from one frequency to another.
    static std::vector<float> Sweep(float from, float to, float seconds, Wave wave = Wave::Sine,
                                    float volume = 0.5f);
    // White noise (the engine's own fixed seed: the same every run).
    static std::vector<float> Noise(float seconds, float volume = 0.5f);
    static void Shape(std::vector<float>& samples, const Envelope& envelope);
    // Notes one after another at `bpm` beats a minute, each shaped by `envelope`. Empty once `stop` is
    // requested (looked at between notes), so that long music can be abandoned quickly.
    static std::vector<float> Melody(const std::vector<Note>& notes, float bpm, Wave wave, float volume,
                                     const Envelope& envelope = {}, const std::stop_token& stop = {});
    // Adds `other` into `into` starting `at` seconds in, growing `into` as needed.
    static void Mix(std::vector<float>& into, const std::vector<float>& other, float at = 0);
    // A simple low-pass (0..1: higher keeps more of the high tones) to soften square and saw waves.
    static void LowPass(std::vector<float>& samples, float amount);
    static std::shared_ptr<AudioClip> ToClip(std::string name, std::vector<float> samples);
};

}  // namespace engine
