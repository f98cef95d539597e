// The synthesised catalogue and the sound facade: ids reach the right clips, settings reach the mixers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "audio/AudioMixer.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "game/audios/AudioAssets.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/SoundCatalogue.h"
#include "game/wrappers/ResourcesWrapper.h"
#include "support/Fixture.h"
#include "wuxlib/audio/AudioPlayer.h"

namespace {

using Game::AudioSoManager;
using Game::SoundCatalogue;
using WUXLib::AudioPlayer;

// Builds the catalogue directly, with no engine running, and checks the sample data of the clips
// themselves.
TEST(SoundCatalogueTest, EverySoundIsMadeAudibleAndUnclipped) {
    auto catalogue = SoundCatalogue::Build();
    ASSERT_EQ(catalogue->audioClips.size(), static_cast<size_t>(SoundCatalogue::kCount));
    std::set<std::string> names;
    for (size_t id = 0; id < catalogue->audioClips.size(); ++id) {
        const auto& e = catalogue->audioClips[id];
        ASSERT_TRUE(e.clip) << id;
        names.insert(e.clip->name());
        EXPECT_GT(e.Volumn, 0) << id;
        EXPECT_LE(e.Volumn, 1) << id;
        // The peak is taken over absolute values, so a negative swing counts as much as a positive
        // one.
        float peak = 0;
        for (float v : e.clip->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << e.clip->name() << " is nearly silent";
        EXPECT_LT(peak, 0.99f) << e.clip->name() << " clips";
        // Every sound fades out, so neither a one-shot nor the music loop ends in a click.
        EXPECT_LT(std::fabs(e.clip->data().back()), 0.01f) << e.clip->name();
    }
    // The set drops duplicates, so equal sizes mean that no two clips share a name.
    EXPECT_EQ(names.size(), catalogue->audioClips.size()) << "names identify sounds to the player";
    EXPECT_GT(catalogue->audioClips[SoundCatalogue::kMusic].clip->length(), 10.0f);
    EXPECT_LT(catalogue->audioClips[SoundCatalogue::kDrop].clip->length(), 0.5f);
    // Compares neighbours from 12 against 13 up to 15 against 16, so five clips must grow strictly
    // in length.
    for (int id = 12; id < 16; ++id)
        EXPECT_LT(catalogue->audioClips[id].clip->length(), catalogue->audioClips[id + 1].clip->length())
            << "a larger item's celebration lasts longer";
}

// Runs the facade against the real registered assets and keeps the player and the catalogue at
// hand, so tests can compare what plays with what was asked for.
class SoundFacadeTest : public testing_support::EngineTest {
protected:
    // The order matters: the base starts the engine, then the assets are registered, and only then
    // is the catalogue loaded, because a lookup made too early would cache a miss.
    void SetUp() override {
        EngineTest::SetUp();
        Game::AudioAssets::Register();
        engine::SceneManager::CreateScene("Game");
        player = AudioPlayer::Instance();
        catalogue = Game::ResourcesWrapper::LoadAudio();
        ASSERT_NE(catalogue, nullptr);
    }
    // The value starts at 1, which no test expects, so a failed read cannot pass for 0 dB.
    float Decibels(const char* mixerPath, const char* parameter) {
        float db = 1;
        EXPECT_TRUE(engine::Resources::Load<engine::AudioMixer>(mixerPath)->GetFloat(parameter, db));
        return db;
    }
    AudioPlayer* player = nullptr;
    const Game::AudioSO* catalogue = nullptr;
};

TEST_F(SoundFacadeTest, IdsPlayTheirCatalogueClipsAtTheirVolumes) {
    const AudioSoManager* audio = AudioSoManager::Instance();
    audio->PlayMusicById(SoundCatalogue::kMusic, true);
    for (int id : {2, 3, 5, 7, 9, 10, 12}) audio->PlaySoundById(id, false);
    ASSERT_EQ(player->currentMusic().size(), 1u);
    engine::AudioSource* music = player->currentMusic().front()->Source();
    EXPECT_EQ(music->clip(), catalogue->audioClips[0].clip);
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), catalogue->audioClips[0].Volumn);
    EXPECT_EQ(music->outputAudioMixerGroup()->name(), "Music");

    ASSERT_EQ(player->currentSounds().size(), 7u);
    // The channels are expected in the order the sounds were started, so k walks them in step with
    // the same list of ids.
    int k = 0;
    for (int id : {2, 3, 5, 7, 9, 10, 12}) {
        engine::AudioSource* s = player->currentSounds()[k++]->Source();
        EXPECT_EQ(s->clip(), catalogue->audioClips[id].clip) << id;
        EXPECT_FLOAT_EQ(s->volume(), catalogue->audioClips[id].Volumn) << id;
        EXPECT_FALSE(s->loop());
        EXPECT_EQ(s->outputAudioMixerGroup()->name(), "Sound");
    }
    // Stopping one of the seven sounds must leave the other six playing; the check by clip shows
    // that the right one went.
    audio->StopSoundById(12);
    EXPECT_EQ(player->currentSounds().size(), 6u);
    EXPECT_FALSE(player->CheckSoundPlay(*catalogue->audioClips[12].clip));
}

TEST_F(SoundFacadeTest, ReplayingAnIdRestartsIt) {
    const AudioSoManager* audio = AudioSoManager::Instance();
    audio->PlaySoundById(3, false);
    audio->PlaySoundById(3, false);
    // The second play reuses or replaces the first channel for the clip; two entries here would
    // mean the sound overlaps itself.
    EXPECT_EQ(player->currentSounds().size(), 1u);
}

TEST_F(SoundFacadeTest, MixerVolumesFollowTheSettings) {
    struct Case {
        bool isMusic, isSound;
        float musicDb, soundDb;
    };
    // True leaves a mixer at 0 dB, which is unchanged gain, and false takes it to -80 dB. The four
    // rows cover all pairs, so a setting that leaked into the other mixer would show.
    const Case cases[] = {
        {true, true, 0, 0}, {false, true, -80, 0}, {true, false, 0, -80}, {false, false, -80, -80}};
    const AudioSoManager* audio = AudioSoManager::Instance();
    audio->PlayMusicById(0, true);
    audio->PlaySoundById(2, false);
    // The rows run on the same two playing sources, so going from the second row to the third also
    // shows muted music coming back while the sound goes quiet.
    for (const Case& c : cases) {
        audio->StopMusics(c.isMusic);
        audio->StopSounds(c.isSound);
        EXPECT_FLOAT_EQ(Decibels("Mixers/Music", "MusicVol"), c.musicDb);
        EXPECT_FLOAT_EQ(Decibels("Mixers/Sound", "SoundVol"), c.soundDb);
        // At -80 dB the effective volume must be exactly zero and not merely the tiny gain of
        // 0.0001 that the decibel formula gives.
        EXPECT_EQ(player->currentMusic().front()->Source()->effectiveVolume() > 0, c.isMusic);
        EXPECT_EQ(player->currentSounds().front()->Source()->effectiveVolume() > 0, c.isSound);
    }
}

TEST_F(SoundFacadeTest, AnIdOutsideTheCataloguePlaysNothing) {
    const AudioSoManager* audio = AudioSoManager::Instance();
    // kCount is the first id past the end and -1 lies just below the start, so both bounds are
    // tried.
    audio->PlaySoundById(SoundCatalogue::kCount, false);
    audio->PlaySoundById(-1, false);
    audio->StopSoundById(99);
    EXPECT_TRUE(player->currentSounds().empty());
    // One warning per call, the stop included, so an unknown id is reported even where there is
    // nothing to stop.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 3);
}

}  // namespace
