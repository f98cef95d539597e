// The audio player's channel pool: restarts, stacking, completion, stopping, volumes, scene exits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "support/Fixture.h"
#include "wuxlib/audio/AudioPlayer.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/loadscene/LoadSceneManager.h"

namespace {

using engine::AudioClip;
using WUXLib::AudioPlayer;

// Registers two mixers, each with one group and one exposed volume, and a player template wired to
// them, then asks for the player. The raw mixer and group pointers are borrowed: the resource
// registry took over the mixers.
class AudioPlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        soundMixer = engine::Resources::Add("Mixers/Sound", std::make_unique<engine::AudioMixer>());
        soundGroup = soundMixer->AddGroup("Sound");
        soundMixer->ExposeParameter("SoundVol", soundGroup);
        musicMixer = engine::Resources::Add("Mixers/Music", std::make_unique<engine::AudioMixer>());
        musicGroup = musicMixer->AddGroup("Music");
        musicMixer->ExposeParameter("MusicVol", musicGroup);
        // The template has to be registered before Instance() is first called, because the player
        // is built from it. Sound comes first and music second in both lists; a swap would send
        // music to the sound group.
        engine::Resources::Add(
            AudioPlayer::TemplatePath,
            std::make_unique<engine::Prefab>("Audio player", [this](engine::GameObject& go) {
                auto* p = go.AddComponent<AudioPlayer>();
                p->audioMixer = {soundMixer, musicMixer};
                p->audioMixerGroups = {soundGroup, musicGroup};
            }));
        engine::SceneManager::CreateScene("Game");
        player = AudioPlayer::Instance();
    }

    // Makes a clip of silent samples: 0.5 s becomes half of kDefaultFrequency samples. Only the
    // name and the length matter to these tests, and the name decides whether two clips count as
    // the same sound.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        return AudioClip::Create(
            name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kDefaultFrequency)));
    }
    // Adds playing sounds, playing music and free channels, so it gives the number of channels
    // ever made as long as a channel sits in one list at a time and none is dropped.
    size_t Channels() const {
        return player->currentSounds().size() + player->currentMusic().size() +
               player->availableChannels().size();
    }

    engine::AudioMixer* soundMixer = nullptr;
    engine::AudioMixer* musicMixer = nullptr;
    engine::AudioMixerGroup* soundGroup = nullptr;
    engine::AudioMixerGroup* musicGroup = nullptr;
    AudioPlayer* player = nullptr;
};

TEST_F(AudioPlayerTest, OnePlayerUnderThePersistentHostForTheRun) {
    EXPECT_EQ(AudioPlayer::Instance(), player);
    EXPECT_EQ(player->transform().parent(), &WUXLib::DDOL::Instance()->transform());
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    // The scene load is given two frames to take effect before the player is looked up again.
    Frames(2);
    EXPECT_EQ(AudioPlayer::Instance(), player);
}

TEST_F(AudioPlayerTest, PlayingAPlayingClipRestartsItOnAFreshChannel) {
    auto drop = Clip("drop", 0.5f);
    int firstDone = 0, secondDone = 0;
    player->PlaySound(drop, 1, false, false, [&] { ++firstDone; });
    // Kept so that the channel can be recognised after it has moved to the free list.
    WUXLib::Audio* first = player->currentSounds().front();
    player->PlaySound(drop, 1, false, false, [&] { ++secondDone; });

    EXPECT_EQ(Channels(), 2u) << "no channel was free when the second play took one";
    ASSERT_EQ(player->currentSounds().size(), 1u);
    EXPECT_NE(player->currentSounds().front(), first);
    ASSERT_EQ(player->availableChannels().size(), 1u);
    EXPECT_EQ(player->availableChannels().back(), first);
    EXPECT_FALSE(first->Source()->isPlaying());
    // Longer than the 0.5 s clip. The second play completes, while the replaced one must stay
    // silent about its end: its callback belongs to a play that was cut off.
    Seconds(0.6f);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(AudioPlayerTest, StackedPlaysCompleteEachOnTheirOwn) {
    // Both plays set the last argument, which lets the same clip run twice at once. They start at
    // 0 and 0.25 s and end at 0.5 and 0.75 s, so the checks at 0.55 and 0.85 s see first one
    // completion, then both.
    auto merge = Clip("merge", 0.5f);
    std::vector<std::string> done;
    player->PlaySound(
        merge, 1, false, false, [&] { done.push_back("first"); }, false, true);
    Seconds(0.25f);
    player->PlaySound(
        merge, 1, false, false, [&] { done.push_back("second"); }, false, true);
    EXPECT_EQ(player->currentSounds().size(), 2u);
    Seconds(0.3f);
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_EQ(player->currentSounds().size(), 1u);
    Seconds(0.3f);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(player->currentSounds().empty());
}

TEST_F(AudioPlayerTest, IgnoreIfPlayingAndStopAll) {
    struct Case {
        bool stopAll;
        int earlierDone;  // after both clips' lengths
        int laterDone;
        bool otherPlays;  // an unrelated sound started first
    };
    // Without stopAll the second play finds the clip already playing and is ignored, so only the
    // earlier callback runs. With stopAll everything is stopped first, the clip no longer counts
    // as playing, and the second play goes ahead: earlier 0, later 1, and the looping sound is
    // gone.
    const Case cases[] = {{false, 1, 0, true}, {true, 0, 1, false}};
    for (const Case& c : cases) {
        auto tool = Clip("tool", 0.5f);
        auto other = Clip("other", 2.0f);
        int earlier = 0, later = 0;
        player->PlaySound(other, 1, true);
        player->PlaySound(tool, 1, false, false, [&] { ++earlier; });
        player->PlaySound(
            tool, 1, false, c.stopAll, [&] { ++later; }, true);
        Seconds(0.6f);
        EXPECT_EQ(earlier, c.earlierDone) << "stopAll " << c.stopAll;
        EXPECT_EQ(later, c.laterDone) << "stopAll " << c.stopAll;
        EXPECT_EQ(player->CheckSoundPlay(*other), c.otherPlays) << "stopAll " << c.stopAll;
        // The unrelated sound loops and would otherwise still be playing when the next case
        // starts.
        player->StopSoundList();
    }
}

TEST_F(AudioPlayerTest, CompletionFreesTheChannelBeforeOnDoneInScaledTime) {
    auto over = Clip("over", 0.5f);
    bool freedFirst = false;
    player->PlaySound(over, 1, false, false, [&] {
        // Looks at the pool from inside the callback. The channel must already be back in the free
        // list, so that a callback which starts another sound can use it.
        freedFirst = player->currentSounds().empty() && player->availableChannels().size() == 1;
    });
    engine::Time::SetTimeScale(0);
    Seconds(1.0f);
    EXPECT_EQ(player->currentSounds().size(), 1u) << "the wait does not advance while time stands still";
    engine::Time::SetTimeScale(1);
    Seconds(0.6f);
    EXPECT_TRUE(freedFirst);
    // A freed channel keeps neither its clip nor its mixer group, so its next user starts from a
    // bare source.
    EXPECT_FALSE(player->availableChannels().front()->Source()->clip());
    EXPECT_EQ(player->availableChannels().front()->Source()->outputAudioMixerGroup(), nullptr);
}

TEST_F(AudioPlayerTest, LoopedPlayStaysUntilStoppedAndNeverCompletes) {
    auto music = Clip("music", 0.5f);
    int done = 0;
    player->PlayMusic(music, 0.6f, true, false, [&] { ++done; });
    // Two seconds are four lengths of the clip, so a play that wrongly ended after one pass would
    // be gone by now.
    Seconds(2.0f);
    ASSERT_EQ(player->currentMusic().size(), 1u);
    EXPECT_TRUE(player->currentMusic().front()->Source()->isPlaying());
    EXPECT_EQ(player->currentMusic().front()->Source()->outputAudioMixerGroup(), musicGroup);
    player->StopMusic(*music);
    EXPECT_TRUE(player->currentMusic().empty());
    Seconds(1.0f);
    EXPECT_EQ(done, 0);
}

TEST_F(AudioPlayerTest, ClipsOfTheSameNameAreTheSameSound) {
    auto a = Clip("click", 0.5f);
    auto b = Clip("click", 0.8f);
    // The second clip is another object with another length, yet its equal name makes it a restart
    // of the first. That is also why asking about, or stopping, the first clip acts on the second.
    player->PlaySound(a, 1);
    player->PlaySound(b, 1);
    ASSERT_EQ(player->currentSounds().size(), 1u);
    EXPECT_EQ(player->currentSounds().front()->Source()->clip(), b);
    EXPECT_TRUE(player->CheckSoundPlay(*a));
    player->StopSound(*a);
    EXPECT_TRUE(player->currentSounds().empty());
    // Stopping a name that nothing plays under must do nothing.
    player->StopSound("nothing plays under this name");
}

TEST_F(AudioPlayerTest, SoundsAndMusicStopApart) {
    auto sound = Clip("s", 5.0f);
    auto music = Clip("m", 5.0f);
    player->PlaySound(sound, 1, true);
    player->PlayMusic(music, 1, true);
    player->StopSoundList();
    EXPECT_TRUE(player->currentSounds().empty());
    EXPECT_TRUE(player->CheckMusicPlay(*music));
    // Started again because StopSoundList ended it; now the opposite direction is checked, with
    // music stopped and the sound left alone.
    player->PlaySound(sound, 1, true);
    player->StopMusicList();
    EXPECT_TRUE(player->currentMusic().empty());
    EXPECT_TRUE(player->CheckSoundPlay(*sound));
    EXPECT_FALSE(player->CheckMusicPlay(*sound));
}

TEST_F(AudioPlayerTest, MixerVolumesSilenceAndRestorePlayingChannels) {
    player->PlaySound(Clip("s", 5.0f), 0.5f, true);
    player->PlayMusic(Clip("m", 5.0f), 1.0f, true);
    engine::AudioSource* sound = player->currentSounds().front()->Source();
    engine::AudioSource* music = player->currentMusic().front()->Source();
    // -80 dB must come out as exactly zero gain. At 0 dB the gain is 1, so the sound returns to
    // its own volume: 0.5 × 1 = 0.5.
    player->ChangeSoundVol(-80);
    EXPECT_FLOAT_EQ(sound->effectiveVolume(), 0);
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 1);
    // The level belongs to the mixer and not to the channels playing when it was set, so a sound
    // started afterwards is silent too.
    player->PlaySound(Clip("later", 5.0f), 1, true);
    EXPECT_FLOAT_EQ(player->currentSounds().back()->Source()->effectiveVolume(), 0);
    player->ChangeSoundVol(0);
    EXPECT_FLOAT_EQ(sound->effectiveVolume(), 0.5f);
    player->ChangeMusicVol(-80);
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0);
    // Starts at a value other than -80, so the check passes only if GetFloat really wrote the
    // level.
    float db = 1;
    EXPECT_TRUE(musicMixer->GetFloat("MusicVol", db));
    EXPECT_FLOAT_EQ(db, -80);
}

TEST_F(AudioPlayerTest, ThePoolGrowsToTheBusiestMomentAndNoFurther) {
    // Five different names, so none replaces another and five channels are needed at once.
    for (int i = 0; i < 5; ++i) player->PlaySound(Clip("s" + std::to_string(i), 0.3f), 1);
    EXPECT_EQ(Channels(), 5u);
    Seconds(0.5f);
    // Each round needs four sounds and one music channel, five again, and 0.3 s lets the 0.2 s
    // clips end before the next round. The total stays at 5 only if sounds and music draw on the
    // same free list.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i) player->PlaySound(Clip("t" + std::to_string(i), 0.2f), 1);
        player->PlayMusic(Clip("m", 0.2f), 1);
        Seconds(0.3f);
    }
    EXPECT_EQ(Channels(), 5u);
    EXPECT_EQ(player->availableChannels().size(), 5u);
}

TEST_F(AudioPlayerTest, LeavingASceneStopsWhatTheSettingSays) {
    struct Case {
        bool stopSound, stopMusic;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        // Added under the same asset name for each case, so the player has to look at the current
        // setting when the scene is left.
        auto* setting =
            engine::Resources::Add(WUXLib::AudioSetting::AssetName, std::make_unique<WUXLib::AudioSetting>());
        setting->isStopSoundOnLoadScene = c.stopSound;
        setting->isStopMusicOnLoadScene = c.stopMusic;
        int done = 0;
        player->PlaySound(Clip("s", 0.5f), 1, false, false, [&] { ++done; });
        player->PlayMusic(Clip("m", 0.5f), 1, true);
        // The event is raised directly; no scene is loaded, so whatever stops does so because of
        // the setting alone.
        WUXLib::LoadSceneManager::BeforeExitScene.Invoke();
        EXPECT_EQ(player->currentSounds().empty(), c.stopSound);
        EXPECT_EQ(player->currentMusic().empty(), c.stopMusic);
        Seconds(0.6f);
        // A stopped sound does not report completion. One left playing ends after 0.5 s and does.
        EXPECT_EQ(done, c.stopSound ? 0 : 1);
        // The music loops and would carry over into the next case when the setting left it
        // playing.
        player->StopMusicList();
    }
}

}  // namespace
