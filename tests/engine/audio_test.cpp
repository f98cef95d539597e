#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "audio/Audio.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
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

TEST(AudioMixerGain, DecibelsMapToLinearGain) {
    struct Case {
        float db, gain;
    } cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}, {-79.9f, 1.0116e-4f},
                 {-80, 0}, {-200, 0},        {NAN, 0}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4f) << c.db << " dB";
}

TEST(AudioMixerGain, ExposedParametersSetTheirGroupsOnly) {
    AudioMixer mixer;
    auto* sound = mixer.AddGroup("Sound");
    auto* music = mixer.AddGroup("Music");
    EXPECT_EQ(mixer.AddGroup("Sound"), sound);
    mixer.ExposeParameter("SoundVol", sound);
    mixer.ExposeParameter("MusicVol", music);
    EXPECT_TRUE(mixer.SetFloat("SoundVol", -80));
    EXPECT_EQ(sound->gain(), 0.0f);
    EXPECT_EQ(music->gain(), 1.0f);
    float db = 1;
    EXPECT_TRUE(mixer.GetFloat("SoundVol", db));
    EXPECT_EQ(db, -80);
    EXPECT_FALSE(mixer.SetFloat("MasterVol", -10));
    EXPECT_FALSE(mixer.GetFloat("MasterVol", db));
    EXPECT_FALSE(mixer.SetFloat("MusicVol", NAN));
    EXPECT_EQ(music->gain(), 1.0f);
}

class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Audio::Install(engine::AudioDeviceKind::Null);
        engine::SceneManager::CreateScene("Audio");
    }
    AudioSource* Source(float seconds, bool loop, bool playOnAwake = false) {
        auto* go = GameObject::Create("Speaker");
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
    Seconds(2);
    for (auto* s : {a, b, c}) EXPECT_TRUE(s->isPlaying());
    a->Stop();
    b->SetEnabled(false);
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
    put32(b, 36 + data);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<uint32_t>(rate));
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
    EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 10000.0f / 32768.0f, 0.02f);
}

TEST_F(AudioTest, AnUndecodableSoundIsSilentWithOneLogLine) {
    const std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 0, 0};
    auto clip = AudioClip::FromWav("pop.wav", junk);
    EXPECT_FALSE(clip->loaded());
    EXPECT_GT(clip->length(), 0.0f);
    for (float v : clip->data()) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log->Contains("pop.wav", engine::LogLevel::Error));
}

TEST(AudioSynth, ToneHasItsFrequencyAndLength) {
    const auto tone = Synth::Tone(441, 1, engine::Wave::Sine, 0.5f);
    EXPECT_EQ(tone.size(), 44100u);
    int crossings = 0;
    for (size_t i = 1; i < tone.size(); ++i) crossings += (tone[i - 1] < 0) != (tone[i] < 0);
    EXPECT_NEAR(crossings, 2 * 441, 2);
    EXPECT_NEAR(*std::max_element(tone.begin(), tone.end()), 0.5f, 1e-3f);
}

TEST(AudioSynth, MelodyLastsItsBeatsAndTheEnvelopeStartsAndEndsQuiet) {
    const std::vector<engine::Note> notes = {{60, 1}, {-1, 0.5f}, {67, 0.5f}};
    const auto m = Synth::Melody(notes, 120, engine::Wave::Triangle, 0.4f);
    EXPECT_NEAR(static_cast<float>(m.size()) / 44100.0f, 1.0f, 1e-3f);  // two beats at 120 a minute
    EXPECT_LT(std::fabs(m.front()), 1e-3f);
    EXPECT_LT(std::fabs(m[22050 - 10]), 0.02f);  // inside the rest
    EXPECT_LT(std::fabs(m.back()), 0.02f);
    EXPECT_NEAR(Synth::NoteFrequency(69), 440.0f, 1e-3f);
    EXPECT_NEAR(Synth::NoteFrequency(81), 880.0f, 1e-2f);
}

TEST(AudioSynth, MixAddsAtAnOffsetAndClipsKeepTheRange) {
    std::vector<float> a(10, 0.5f);
    Synth::Mix(a, std::vector<float>(10, 0.75f), 5.0f / 44100.0f);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_FLOAT_EQ(a[4], 0.5f);
    EXPECT_FLOAT_EQ(a[5], 1.25f);
    EXPECT_FLOAT_EQ(a[14], 0.75f);
    auto clip = Synth::ToClip("loud", a);
    EXPECT_FLOAT_EQ(clip->data()[5], 1.0f);
}

}  // namespace
