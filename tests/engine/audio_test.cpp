/*
 * Checks sound from the decibel arithmetic up to the opened device. AudioSource tests run on the
 * Null device and step frames, so they see play state, effective volume and the log, not samples.
 * Synth and WAV tests inspect clip data directly, while the VoiceMixer tests call Mix by hand and
 * compare the exact 16-bit output. The last fixture opens the Mixer device on SDL's dummy driver
 * and follows its voice ids from Play to Stop or to the freeing of the clip.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "audio/Audio.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "audio/VoiceMixer.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "support/Fixture.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;
using engine::Synth;
using engine::VoiceMixer;

TEST(AudioMixerGain, DecibelsMapToLinearGain) {
    struct Case {
        // Gain is 10^(db/20), so -20 dB gives 0.1. From -80 dB down, and for NaN, the result is
        // silence. The -79.9 case guards that edge: its gain of 1.0116e-4 lies just further from 0
        // than the 1e-4 tolerance, so cutting to silence too early fails.
        float db, gain;
    } cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}, {-79.9f, 1.0116e-4f},
                 {-80, 0}, {-200, 0},        {NAN, 0}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4f) << c.db << " dB";
}

TEST(AudioMixerGain, ExposedParametersSetTheirGroupsOnly) {
    AudioMixer mixer;
    auto* sound = mixer.AddGroup("Sound");
    auto* music = mixer.AddGroup("Music");
    // Adding a name again returns the existing group, so pointers handed out earlier stay the ones
    // in use.
    EXPECT_EQ(mixer.AddGroup("Sound"), sound);
    mixer.ExposeParameter("SoundVol", sound);
    mixer.ExposeParameter("MusicVol", music);
    EXPECT_TRUE(mixer.SetFloat("SoundVol", -80));
    EXPECT_EQ(sound->gain(), 0.0f);
    EXPECT_EQ(music->gain(), 1.0f);
    float db = 1;
    EXPECT_TRUE(mixer.GetFloat("SoundVol", db));
    // The parameter reads back in decibels as it was set, not as the gain of 0 it produced.
    EXPECT_EQ(db, -80);
    EXPECT_FALSE(mixer.SetFloat("MasterVol", -10));
    EXPECT_FALSE(mixer.GetFloat("MasterVol", db));
    // A NaN is refused before it reaches the group, whose gain stays at 1.
    EXPECT_FALSE(mixer.SetFloat("MusicVol", NAN));
    EXPECT_EQ(music->gain(), 1.0f);
}

// The device is installed after the base set-up and before any source exists, and the scene is
// created before Source() makes objects.
class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Audio::Install(engine::AudioDeviceKind::Null);
        engine::SceneManager::CreateScene("Audio");
    }
    AudioSource* Source(float seconds, bool loop, bool playOnAwake = false) {
        auto* go = GameObject::Create("Speaker");
        // The object stays inactive while the source is configured, because activation is what
        // starts a play-on-awake source; by then it must already have its clip and loop flag.
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(Synth::ToClip("beep", Synth::Tone(440, seconds)));
        s->SetLoop(loop);
        s->SetPlayOnAwake(playOnAwake);
        go->SetActive(true);
        return s;
    }
};

TEST_F(AudioTest, ANonLoopedClipPlaysForItsLengthEvenAtTimeScaleZero) {
    auto* s = Source(0.5f, false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    // Clip time must not follow the scaled game clock, or a paused game would keep the sound
    // playing for ever. The checks fall either side of the 0.5 s length, at 0.45 s and 0.55 s.
    engine::Time::SetTimeScale(0);
    Seconds(0.45f);
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedDisabledOrDestroyed) {
    auto* a = Source(0.2f, true);
    auto* b = Source(0.2f, true);
    auto* c = Source(0.2f, true);
    for (auto* s : {a, b, c}) s->Play();
    // Ten times the clip's length, so only looping can keep these playing.
    Seconds(2);
    for (auto* s : {a, b, c}) EXPECT_TRUE(s->isPlaying());
    a->Stop();
    b->SetEnabled(false);
    // This destroys c together with its object, so c must not be touched afterwards; only a and b
    // are queried below.
    engine::Object::DestroyImmediate(&c->gameObject());
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    auto* s = Source(1, false, true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, PlayingAgainRestartsFromTheBeginning) {
    auto* s = Source(0.5f, false);
    s->Play();
    Seconds(0.4f);
    s->Play();
    // By now 0.8 s have passed since the first Play, beyond the 0.5 s clip, but only 0.4 s since
    // the second. Still playing therefore proves that the position went back to the start.
    Seconds(0.4f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, TheGroupGainFollowsTheMixerWhilePlaying) {
    AudioMixer mixer;
    auto* group = mixer.AddGroup("Sound");
    mixer.ExposeParameter("SoundVol", group);
    auto* s = Source(1, true);
    s->SetVolume(0.8f);
    s->SetOutputAudioMixerGroup(group);
    s->Play();
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.8f);
    mixer.SetFloat("SoundVol", -80);
    EXPECT_EQ(s->effectiveVolume(), 0.0f);
    mixer.SetFloat("SoundVol", -6.0206f);
    // The source's volume times the group's gain: 0.8 * 0.5 = 0.4, picked up without calling Play
    // again.
    EXPECT_NEAR(s->effectiveVolume(), 0.4f, 1e-4f);
    s->SetVolume(3);
    EXPECT_NEAR(s->effectiveVolume(), 0.5f, 1e-4f);  // volume clamps to 1
}

TEST_F(AudioTest, PlayWithoutAClipIsLogged) {
    auto* s = GameObject::Create("Mute")->AddComponent<AudioSource>();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log->Contains("no clip", engine::LogLevel::Warning));
}

// Builds a mono 16-bit PCM WAV in memory, a 44-byte header followed by the samples. Every number
// is written low byte first by shifting, so the result doesn't depend on the machine's byte order.
std::vector<uint8_t> Wav16(const std::vector<int16_t>& samples, int rate) {
    auto put32 = [](std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [](std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    std::vector<uint8_t> b;
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    for (char c : std::string("RIFF")) b.push_back(static_cast<uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    put32(b, 36 + data);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame, then bits per sample; all three must agree with one
    // channel of 2-byte samples.
    put32(b, static_cast<uint32_t>(rate * 2));
    put16(b, 2);
    put16(b, 16);
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    put32(b, data);
    for (int16_t s : samples) put16(b, static_cast<uint16_t>(s));
    return b;
}

TEST_F(AudioTest, WavBytesDecodeToTheirLength) {
    std::vector<int16_t> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(10000 * std::sin(i * 0.1));
    auto clip = AudioClip::FromWav("tone", Wav16(samples, 22050));
    EXPECT_TRUE(clip->loaded());
    // 22050 samples at 22050 Hz last one second.
    EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 10000.0f / 32768.0f, 0.02f);
}

TEST_F(AudioTest, AnUndecodableSoundIsSilentWithOneLogLine) {
    // The right tag, but cut off after 6 bytes, before any format or data chunk.
    const std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 0, 0};
    auto clip = AudioClip::FromWav("pop.wav", junk);
    EXPECT_FALSE(clip->loaded());
    // A failed decode still gives a usable clip with a positive length and all-zero samples, so
    // callers need no null check.
    EXPECT_GT(clip->length(), 0.0f);
    for (float v : clip->data()) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log->Contains("pop.wav", engine::LogLevel::Error));
}

TEST(AudioSynth, ToneHasItsFrequencyAndLength) {
    const auto tone = Synth::Tone(441, 1, engine::Wave::Sine, 0.5f);
    EXPECT_EQ(tone.size(), 44100u);
    int crossings = 0;
    // Counts sign changes. A sine has two per cycle, so 441 cycles in one second give about 882,
    // with 2 allowed for the ends.
    for (size_t i = 1; i < tone.size(); ++i) crossings += (tone[i - 1] < 0) != (tone[i] < 0);
    EXPECT_NEAR(crossings, 2 * 441, 2);
    EXPECT_NEAR(*std::max_element(tone.begin(), tone.end()), 0.5f, 1e-3f);
}

TEST(AudioSynth, MelodyLastsItsBeatsAndTheEnvelopeStartsAndEndsQuiet) {
    const std::vector<engine::Note> notes = {{60, 1}, {-1, 0.5f}, {67, 0.5f}};
    const auto m = Synth::Melody(notes, 120, engine::Wave::Triangle, 0.4f);
    EXPECT_NEAR(static_cast<float>(m.size()) / 44100.0f, 1.0f, 1e-3f);  // two beats at 120 a minute
    EXPECT_LT(std::fabs(m.front()), 1e-3f);
    // A beat at 120 a minute is 0.5 s, or 22050 samples, so index 22040 lies in the faded end of
    // the first note, ten samples before the rest begins.
    EXPECT_LT(std::fabs(m[22050 - 10]), 0.02f);  // inside the rest
    EXPECT_LT(std::fabs(m.back()), 0.02f);
    EXPECT_NEAR(Synth::NoteFrequency(69), 440.0f, 1e-3f);
    // Twelve notes higher is an octave, which doubles the frequency.
    EXPECT_NEAR(Synth::NoteFrequency(81), 880.0f, 1e-2f);
}

TEST(AudioSynth, MixAddsAtAnOffsetAndClipsKeepTheRange) {
    std::vector<float> a(10, 0.5f);
    // The offset is 5 samples, so the target grows from 10 to 15: 0 to 4 hold only a, 5 to 9 the
    // sum, 10 to 14 only the added sound. Mix leaves the sum of 1.25 unclamped; ToClip limits it
    // to 1.
    Synth::Mix(a, std::vector<float>(10, 0.75f), 5.0f / 44100.0f);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_FLOAT_EQ(a[4], 0.5f);
    EXPECT_FLOAT_EQ(a[5], 1.25f);
    EXPECT_FLOAT_EQ(a[14], 0.75f);
    auto clip = Synth::ToClip("loud", a);
    EXPECT_FLOAT_EQ(clip->data()[5], 1.0f);
}

// The voice mixer, driven buffer by buffer as the audio thread drives it: 16-bit stereo (the device's
// format) unless a case says otherwise, every frame's left and right the same.
VoiceMixer::Pcm Frames16(const std::vector<int16_t>& values) {
    // The buffer is sized in bytes: each value becomes two samples of two bytes, so 3 values take
    // 12.
    VoiceMixer::Pcm pcm(values.size() * 2 * sizeof(int16_t));
    auto* out = reinterpret_cast<int16_t*>(pcm.data());
    for (size_t i = 0; i < values.size(); ++i) out[2 * i] = out[2 * i + 1] = values[i];
    return pcm;
}

// Mixes `frames` frames into silence; the left samples.
std::vector<int> MixLeft(VoiceMixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0);
    // Mix takes its length in bytes, not frames: 2 frames are 8 bytes.
    mixer.Mix(reinterpret_cast<uint8_t*>(out.data()), static_cast<int>(out.size() * sizeof(int16_t)));
    std::vector<int> left;
    for (size_t i = 0; i < out.size(); i += 2) {
        EXPECT_EQ(out[i], out[i + 1]) << "frame " << i / 2 << ": both channels carry the same mix";
        left.push_back(out[i]);
    }
    return left;
}

TEST(AudioVoiceMixer, VoicesAddUpAtTheirGainsAndSaturateAtTheFormatsLimits) {
    struct Case {
        const char* name;
        int16_t a;
        float gainA;
        int16_t b;
        float gainB;
        int expected;
    } cases[] = {
        {"both at full gain", 1000, 1, -300, 1, 700},
        {"half gain", 1000, 1, -300, 0.5f, 850},
        {"a quarter and silence", 2000, 0.25f, 5000, 0, 500},
        {"a gain above 1 plays at 1", 1000, 3, 0, 1, 1000},
        {"loud voices stop at the top", 30000, 1, 30000, 1, 32767},
        {"and at the bottom", -30000, 1, -30000, 1, -32768},
    };
    for (const auto& c : cases) {
        // A fresh mixer per case, so that voices 1 and 2 are free and nothing from the previous
        // case is heard.
        VoiceMixer mixer(AUDIO_S16SYS, 2);
        const auto a = Frames16(std::vector<int16_t>(8, c.a)), b = Frames16(std::vector<int16_t>(8, c.b));
        ASSERT_TRUE(mixer.Start(1, a, false, c.gainA));
        ASSERT_TRUE(mixer.Start(2, b, false, c.gainB));
        EXPECT_EQ(MixLeft(mixer, 8), std::vector<int>(8, c.expected)) << c.name;
    }
}

TEST(AudioVoiceMixer, ALoopWrapsToItsStartAndAnotherVoiceEndsWithItsClip) {
    VoiceMixer mixer(AUDIO_S16SYS, 2);
    const auto once = Frames16({1, 2, 3}), loop = Frames16({10, 20});
    mixer.Start(1, once, false, 1);
    mixer.Start(2, loop, true, 1);
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{11, 22}));
    EXPECT_TRUE(mixer.IsPlaying(1));
    // The first voice adds its last frame, 3 + 10 = 13, and ends inside this buffer; the loop goes
    // on alone with 20 and wraps to 10.
    EXPECT_EQ(MixLeft(mixer, 3), (std::vector<int>{13, 20, 10}))
        << "across the end of one and the loop of the other";
    EXPECT_FALSE(mixer.IsPlaying(1)) << "read to its end";
    EXPECT_TRUE(mixer.IsPlaying(2));
    // The loop has read 5 frames of a 2-frame clip, so it resumes at its second frame.
    EXPECT_EQ(MixLeft(mixer, 4), (std::vector<int>{20, 10, 20, 10}));
    EXPECT_EQ(mixer.playing(), 1);
}

TEST(AudioVoiceMixer, AGainChangeTakesEffectInTheNextBufferAndASilentVoiceStillMovesOn) {
    VoiceMixer mixer(AUDIO_S16SYS, 2);
    const auto clip = Frames16({100, 200, 300, 400});
    mixer.Start(7, clip, false, 0);
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{0, 0}));
    mixer.SetGain(7, 0.5f);
    // The first two frames passed unheard at gain 0, so this buffer holds half of 300 and 400. Had
    // the silent voice been skipped, it would give 50 and 100.
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{150, 200}));
    EXPECT_FALSE(mixer.IsPlaying(7)) << "a silent voice keeps its clip's time";
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{0, 0}));
}

TEST(AudioVoiceMixer, StoppingAVoiceOrEveryVoiceOfAClipAndTheVoiceLimit) {
    VoiceMixer mixer(AUDIO_S16SYS, 2);
    const auto a = Frames16({1, 1}), b = Frames16({100, 100});
    // Odd voices play a and even ones b. The halves expected below rely on kMaxVoices being even.
    for (int voice = 1; voice <= VoiceMixer::kMaxVoices; ++voice)
        ASSERT_TRUE(mixer.Start(voice, voice % 2 ? a : b, true, 1)) << voice;
    EXPECT_FALSE(mixer.Start(99, a, true, 1)) << "every voice is taken";
    mixer.StopAll(b);
    EXPECT_EQ(mixer.playing(), VoiceMixer::kMaxVoices / 2);
    // Each voice of a adds 1 to the sample, so the mixed value counts the voices left.
    EXPECT_EQ(MixLeft(mixer, 1), std::vector<int>{VoiceMixer::kMaxVoices / 2})
        << "only the voices of a are left";
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.IsPlaying(3));
    EXPECT_TRUE(mixer.Start(99, a, true, 1)) << "a stopped voice frees its place";
    // Places are free again here, so the refusal comes from the empty clip and not from the limit.
    EXPECT_FALSE(mixer.Start(100, VoiceMixer::Pcm{}, false, 1)) << "an empty clip plays nothing";
}

TEST(AudioVoiceMixer, GainsMapToSdlsVolumeScale) {
    // Gains are clamped to 0..1 and scaled to SDL's 0..128, so 0.25 gives 32 and 2 gives 128.
    const std::pair<float, int> cases[] = {{0, 0}, {1, 128}, {0.5f, 64}, {0.25f, 32}, {2, 128}, {-1, 0}};
    for (auto [gain, volume] : cases) EXPECT_EQ(VoiceMixer::ToVolume(gain), volume) << gain;
}

// The device itself on SDL's dummy driver (never a real sound card): it opens, and its voices start,
// stop and go with their clip.
class MixerDeviceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL reads the hint when it opens audio, so it must be set before Install.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        engine::Audio::Install(engine::AudioDeviceKind::Mixer);
    }
    void TearDown() override {
        // The device goes first, while the dummy driver's hint and the base fixture are still in
        // place.
        engine::Audio::Reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        EngineTest::TearDown();
    }
};

TEST_F(MixerDeviceTest, VoicesStartStopAndEndWithTheirClip) {
    auto& device = engine::Audio::device();
    ASSERT_TRUE(device.audible()) << "the mixer device opened";
    auto clip = Synth::ToClip("hum", Synth::Tone(220, 0.5f));
    // Both voices loop, so neither can run out during the test; only Stop or freeing the clip can
    // end them.
    const int a = device.Play(*clip, true, 1), b = device.Play(*clip, true, 0.5f);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a);
    EXPECT_TRUE(device.IsPlaying(a));
    device.SetGain(a, 0.2f);
    device.Stop(a);
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    device.SetPaused(true);
    EXPECT_TRUE(device.IsPlaying(b)) << "a pause stops nothing";
    device.SetPaused(false);
    clip.reset();
    EXPECT_FALSE(device.IsPlaying(b)) << "a freed clip stops its voices";
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

}  // namespace
