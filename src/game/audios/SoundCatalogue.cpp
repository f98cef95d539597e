#include "game/audios/SoundCatalogue.h"

#include <string>
#include <vector>

#include "audio/Synth.h"

namespace Game {

namespace {

using engine::Envelope;
using engine::Note;
using engine::Synth;
using engine::Wave;
using Samples = std::vector<float>;

Samples Shaped(Samples s, Envelope e) {
    Synth::Shape(s, e);
    return s;
}

// A bell-like tone: a sine with a quieter octave above, quick attack, long fade.
Samples Chime(int midi, float seconds, float volume) {
    const float f = Synth::NoteFrequency(midi);
    Samples s = Synth::Tone(f, seconds, Wave::Sine, volume);
    Synth::Mix(s, Synth::Tone(2 * f, seconds, Wave::Sine, volume * 0.3f));
    return Shaped(std::move(s), {0.003f, seconds * 0.6f, 0.25f, seconds * 0.35f});
}

// Cheerful loop: C G Am F twice, a triangle lead over a sine bass and soft off-beat ticks. The
// envelopes end every note in silence, so the loop point does not click.
Samples Music(const std::stop_token& stop) {
    constexpr float bpm = 112;
    const std::vector<Note> lead = {
        {72, 1},    {76, 0.5f}, {79, 0.5f}, {76, 1},    {72, 1},     // C
        {74, 1},    {79, 0.5f}, {74, 0.5f}, {71, 1},    {67, 1},     // G
        {69, 1},    {72, 0.5f}, {76, 0.5f}, {72, 1},    {69, 1},     // Am
        {65, 1},    {69, 0.5f}, {72, 0.5f}, {74, 1},    {-1, 1},     // F
        {76, 1},    {79, 0.5f}, {84, 0.5f}, {79, 1},    {76, 1},     // C
        {74, 0.5f}, {76, 0.5f}, {79, 1},    {74, 1},    {71, 1},     // G
        {72, 1},    {76, 0.5f}, {74, 0.5f}, {72, 1},    {69, 1},     // Am
        {67, 1},    {69, 0.5f}, {71, 0.5f}, {72, 1.5f}, {-1, 0.5f},  // F
    };
    const std::vector<Note> bass = {
        {48, 2}, {55, 2}, {43, 2}, {50, 2}, {45, 2}, {52, 2}, {41, 2}, {48, 2},
        {48, 2}, {55, 2}, {43, 2}, {50, 2}, {45, 2}, {52, 2}, {41, 2}, {48, 2},
    };
    Samples out = Synth::Melody(lead, bpm, Wave::Triangle, 0.22f, {0.01f, 0.12f, 0.6f, 0.08f}, stop);
    Synth::Mix(out, Synth::Melody(bass, bpm, Wave::Sine, 0.2f, {0.02f, 0.3f, 0.55f, 0.15f}, stop));
    const float beat = 60.0f / bpm;
    Samples tick = Shaped(Synth::Noise(0.05f, 0.05f), {0.001f, 0.02f, 0.2f, 0.02f});
    Synth::LowPass(tick, 0.5f);
    for (int b = 0; b < 32; ++b) Synth::Mix(out, tick, (static_cast<float>(b) + 0.5f) * beat);
    out.resize(static_cast<size_t>(32 * beat * engine::AudioClip::kDefaultFrequency), 0.0f);
    return out;
}

Samples Spawn() {
    return Shaped(Synth::Sweep(500, 900, 0.07f, Wave::Sine, 0.5f), {0.003f, 0.03f, 0.5f, 0.03f});
}

// A soft plop: a falling tone with a short click in front.
Samples Drop() {
    Samples s = Shaped(Synth::Sweep(560, 240, 0.14f, Wave::Triangle, 0.6f), {0.002f, 0.05f, 0.5f, 0.06f});
    Synth::Mix(s, Shaped(Synth::Noise(0.015f, 0.25f), {0.001f, 0.005f, 0.3f, 0.008f}));
    return s;
}

// Two quick chimes a fourth apart: rising, bright.
Samples Merge() {
    Samples s = Chime(76, 0.12f, 0.45f);
    Synth::Mix(s, Chime(81, 0.28f, 0.5f), 0.07f);
    return s;
}

Samples Coin() {
    Samples s =
        Synth::Melody({{83, 0.25f}, {88, 0.75f}}, 240, Wave::Square, 0.25f, {0.002f, 0.05f, 0.5f, 0.08f});
    Synth::LowPass(s, 0.35f);
    return s;
}

// A heavy thump with a crack on top.
Samples Hammer() {
    Samples s = Shaped(Synth::Sweep(190, 45, 0.3f, Wave::Sine, 0.65f), {0.002f, 0.1f, 0.4f, 0.15f});
    Samples crack = Shaped(Synth::Noise(0.09f, 0.35f), {0.001f, 0.03f, 0.3f, 0.05f});
    Synth::LowPass(crack, 0.4f);
    Synth::Mix(s, crack);
    return s;
}

Samples Whoosh(float seconds, float brightness, float volume) {
    Samples s = Shaped(Synth::Noise(seconds, volume), {seconds * 0.5f, 0.0f, 1.0f, seconds * 0.5f});
    Synth::LowPass(s, brightness);
    return s;
}

Samples HammerSwing() { return Whoosh(0.22f, 0.15f, 0.7f); }

// A rising glide with a sparkle at the top: the item being carried across.
Samples Switch() {
    Samples s = Shaped(Synth::Sweep(300, 900, 0.3f, Wave::Triangle, 0.4f), {0.01f, 0.1f, 0.7f, 0.1f});
    Synth::Mix(s, Whoosh(0.3f, 0.08f, 0.4f));
    Synth::Mix(s, Chime(93, 0.15f, 0.2f), 0.22f);
    return s;
}

Samples SwitchPick() {
    return Shaped(Synth::Tone(Synth::NoteFrequency(79), 0.06f, Wave::Sine, 0.5f),
                  {0.002f, 0.02f, 0.6f, 0.03f});
}

// A long rumbling blast: filtered noise over a falling low tone.
Samples Boom() {
    Samples s = Shaped(Synth::Noise(0.9f, 0.8f), {0.003f, 0.25f, 0.35f, 0.6f});
    Synth::LowPass(s, 0.12f);
    Synth::Mix(s, Shaped(Synth::Sweep(130, 30, 0.7f, Wave::Sine, 0.5f), {0.003f, 0.2f, 0.5f, 0.4f}));
    return s;
}

// A slow falling minor phrase.
Samples GameOver(const std::stop_token& stop) {
    const std::vector<Note> phrase = {{67, 1}, {63, 1}, {60, 1}, {55, 2.5f}};
    Samples s = Synth::Melody(phrase, 120, Wave::Triangle, 0.4f, {0.01f, 0.2f, 0.6f, 0.15f}, stop);
    Synth::Mix(s,
               Synth::Melody({{-1, 3}, {43, 2.5f}}, 120, Wave::Sine, 0.3f, {0.02f, 0.4f, 0.5f, 0.4f}, stop));
    return s;
}

Samples Warning() {
    Samples s = Synth::Melody({{81, 0.5f}, {-1, 0.25f}, {81, 0.5f}}, 240, Wave::Square, 0.2f,
                              {0.003f, 0.03f, 0.7f, 0.03f});
    Synth::LowPass(s, 0.3f);
    return s;
}

// A fanfare that grows with the item: more notes, a higher start and a longer closing chord.
Samples Celebration(int step, const std::stop_token& stop) {  // step 0 for item id 6 .. 4 for id 10
    const int root = 67 + 2 * step;
    const int arpeggio[] = {0, 4, 7, 12, 16, 19, 24};
    std::vector<Note> notes;
    for (int i = 0; i < 3 + step && i < 7; ++i) notes.push_back({root + arpeggio[i], 0.5f});
    const float chordBeats = 1.5f + 0.5f * static_cast<float>(step);
    notes.push_back({root + 12, chordBeats});
    Samples s = Synth::Melody(notes, 150, Wave::Triangle, 0.3f, {0.005f, 0.08f, 0.6f, 0.12f}, stop);
    const float chordAt = static_cast<float>(notes.size() - 1) * 0.5f * 60.0f / 150.0f;
    const float chordSeconds = chordBeats * 60.0f / 150.0f;
    for (int interval : {4, 7}) Synth::Mix(s, Chime(root + 12 + interval, chordSeconds, 0.18f), chordAt);
    return s;
}

struct Entry {
    const char* name;
    float volume;
    Samples (*make)(const std::stop_token& stop);
};

template <int Step>
Samples CelebrationOf(const std::stop_token& stop) {
    return Celebration(Step, stop);
}

// About a millisecond's work or less: not worth looking at the stop on the way.
template <Samples (*Make)()>
Samples Short(const std::stop_token&) {
    return Make();
}

const Entry kEntries[SoundCatalogue::kCount] = {
    {"music", 0.45f, Music},
    {"spawn", 0.6f, Short<Spawn>},
    {"drop", 0.8f, Short<Drop>},
    {"merge", 0.8f, Short<Merge>},
    {"coin", 0.6f, Short<Coin>},
    {"hammer", 1.0f, Short<Hammer>},
    {"hammer_swing", 0.6f, Short<HammerSwing>},
    {"switch", 0.8f, Short<Switch>},
    {"switch_pick", 0.6f, Short<SwitchPick>},
    {"boom", 1.0f, Short<Boom>},
    {"game_over", 0.8f, GameOver},
    {"warning", 0.5f, Short<Warning>},
    {"celebrate_6", 0.8f, CelebrationOf<0>},
    {"celebrate_7", 0.8f, CelebrationOf<1>},
    {"celebrate_8", 0.8f, CelebrationOf<2>},
    {"celebrate_9", 0.8f, CelebrationOf<3>},
    {"celebrate_10", 0.8f, CelebrationOf<4>},
};

}  // namespace

std::vector<float> SoundCatalogue::Samples(int id, const std::stop_token& stop) {
    if (id < 0 || id >= kCount) return {};
    std::vector<float> made = kEntries[id].make(stop);
    if (stop.stop_requested()) return {};  // a sound cut short is never handed out
    return made;
}

std::unique_ptr<AudioSO> SoundCatalogue::FromSamples(std::vector<std::vector<float>> samples) {
    samples.resize(kCount);
    auto catalogue = std::make_unique<AudioSO>();
    for (int id = 0; id < kCount; ++id) {
        const Entry& e = kEntries[id];
        auto& made = samples[static_cast<size_t>(id)];
        catalogue->audioClips.push_back(
            {Synth::ToClip(e.name, made.empty() ? e.make({}) : std::move(made)), e.volume});
    }
    return catalogue;
}

std::unique_ptr<AudioSO> SoundCatalogue::Build() { return FromSamples({}); }

}  // namespace Game
