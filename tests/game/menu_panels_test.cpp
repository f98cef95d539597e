// The panels the heads-up display's menu opens over a real round: the records with their two tabs, the
// settings with their switches, restart and legal page, and the merge tutorial; each closes once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioMixer.h"
#include "core/Application.h"
#include "game/anims/AnimationScale.h"
#include "game/audios/VibrationController.h"
#include "game/controllers/CountDownTimeInterLoop.h"
#include "game/panels/MergeTutController.h"
#include "game/panels/RecordPanelController.h"
#include "game/panels/SettingController.h"
#include "game/panels/UiController.h"
#include "game/scenes/MenuPanelScenes.h"
#include "support/CaseName.h"
#include "tool_fixture.h"
#include "ui/Text.h"
#include "vibration/Control.h"

namespace gameplay_test {
namespace {

using Game::EventName;
using Game::SceneConst;

class MenuPanelTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // Needed before a panel can be opened, and again after RestartApplication, as the switch
        // test does.
        Game::RegisterMenuPanelScenes();
    }
    // Takes the menu action as a member pointer, starts it on the round's own UiController and
    // finds the panel by its type. The result is null if no such panel appeared, so callers assert
    // on it before using it.
    template <class T>
    T* OpenFromMenu(engine::Task<> (Game::UiController::*open)()) {
        (gm->uiController.Get()->*open)();
        // The action is a coroutine, and its task is not awaited here; the frames give it time to
        // bring the panel up.
        Frames(3);
        return engine::FindObjectOfType<T>();
    }
    // Looked up on each call, so it also gives the right record after the application has been
    // restarted.
    Game::LocalData& record() const { return Game::GameDataManager::Instance()->LocalData(); }
    static std::string Text(const engine::Handle<engine::Text>& text) { return text->text(); }
};

struct RecordCase {
    const char* name;
    // How many scores the record holds before the panel opens, from 0 to the 6 rows it can show.
    int kept;
};

class RecordPanelTest : public MenuPanelTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordPanelTest, ShowsTheKeptScoresWithTheirDatesAndTheMergeCounters) {
    const int kept = GetParam().kept;
    Game::ScoreData& score = record().Score();
    score.scores.clear();
    for (int i = 0; i < kept; ++i) {
        // Gives 1000, 850, 700 and so on: descending like a real list, and different in each row,
        // so a swapped row shows.
        score.scores.push_back(Game::Score{1000 - 150 * i});
        // The leading zero is fixed text, which is enough because there are at most six days.
        score.scores.back().ScoreDay = "0" + std::to_string(i + 1) + "-03-2026";
    }
    for (int k = 0; k < Game::ScoreData::kCountedIds; ++k)
        score.countItemNumbers[static_cast<size_t>(k)].Count = k * 3;

    auto* panel = OpenFromMenu<Game::RecordPanelController>(&Game::UiController::OpenRecordPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->scores.size(), 6u);
    // All six rows are checked whatever the number of scores, since the rows without a score must
    // not show a made-up one. The merge counters fill all six rows in each case: 0, 3, 6, 9, 12,
    // 15.
    for (int i = 0; i < 6; ++i) {
        const auto row = static_cast<size_t>(i);
        if (i < kept) {
            EXPECT_EQ(Text(panel->scores[row]), std::to_string(1000 - 150 * i));
            EXPECT_EQ(Text(panel->scoresDays[row]), "0" + std::to_string(i + 1) + "-03-2026");
        } else {
            EXPECT_EQ(Text(panel->scores[row]), "-") << "row " << i << " keeps its layout text";
            EXPECT_EQ(Text(panel->scoresDays[row]), "");
        }
        EXPECT_EQ(Text(panel->texts[row]), std::to_string(i * 3));
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, RecordPanelTest,
                         ::testing::Values(RecordCase{"none", 0}, RecordCase{"three", 3},
                                           RecordCase{"six", 6}),
                         testing_support::CaseName());

TEST_F(MenuPanelTest, RecordTabsBringUpTheirOwnRowsAndReturnToTheOpeningState) {
    auto* panel = OpenFromMenu<Game::RecordPanelController>(&Game::UiController::OpenRecordPanel);
    ASSERT_NE(panel, nullptr);
    // activeInHierarchy also sees a row hidden through its parent, which activeSelf would miss.
    // The first row stands for its whole tab.
    const auto scoresShown = [&] { return panel->scores[0]->gameObject().activeInHierarchy(); };
    const auto countersShown = [&] { return panel->texts[0]->gameObject().activeInHierarchy(); };
    EXPECT_TRUE(scoresShown());
    EXPECT_FALSE(countersShown());
    Tap(*panel->mergeBtn);
    EXPECT_FALSE(scoresShown());
    EXPECT_TRUE(countersShown());
    Tap(*panel->scoreBtn);
    EXPECT_TRUE(scoresShown());
    EXPECT_FALSE(countersShown());
}

TEST_F(MenuPanelTest, ClosingRecordsActsOnceResumesTheCountdownAndGivesTheTouchBack) {
    auto* panel = OpenFromMenu<Game::RecordPanelController>(&Game::UiController::OpenRecordPanel);
    ASSERT_NE(panel, nullptr);
    // The countdown is held while the panel is open, so that it is seen running at the end shows
    // that closing resumed it.
    EXPECT_FALSE(gm->countDownTimeInter->isRunning());
    // Listens only from here on, so events from opening the panel are not counted.
    BusLog bus({EventName::ResumeInterLoop});
    // Two clicks in the same frame: the second comes before the panel is gone and must be ignored.
    panel->closeBtn->onClick.Invoke();
    panel->closeBtn->onClick.Invoke();
    Seconds(0.1f);
    // Closing takes a moment: after 0.1 seconds the pop-up flag still holds the game back, and by
    // 0.3 seconds the panel is gone and the flag is off.
    EXPECT_TRUE(vars.isActivePopUp->Value());
    Seconds(0.2f);
    EXPECT_EQ(bus.Count(EventName::ResumeInterLoop), 1);
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(Open(SceneConst::RecordPanel));
    EXPECT_TRUE(gm->countDownTimeInter->isRunning());
    EXPECT_TRUE(collapsible->isUsed());
}

TEST_F(MenuPanelTest, APanelAlreadyOpenIsNotOpenedTwice) {
    ASSERT_NE(OpenFromMenu<Game::SettingController>(&Game::UiController::OnSetting), nullptr);
    gm->uiController->OnSetting();
    Frames(3);
    std::vector<Game::SettingController*> panels;
    // Searches all root objects, because FindObjectOfType returns a single panel and would not
    // reveal a second.
    for (engine::GameObject* root : engine::SceneManager::AllRootGameObjects())
        root->GetComponentsInChildren(panels);
    EXPECT_EQ(panels.size(), 1u);
}

struct SwitchCase {
    // Also selects the branch in ExpectInForce and the extra vibration check, so a renamed case
    // must be renamed there too. A name other than "music" or "sound" is tested as vibration.
    const char* name;
    // This and the next member are pointers to members, so one test body can serve the three
    // switches on whichever panel and record are current.
    engine::Handle<engine::Button> Game::SettingController::*button;
    bool Game::SettingData::*setting;
};

class SettingSwitchTest : public MenuPanelTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    static float Decibels(const char* mixer, const char* parameter) {
        // Starts at 1, which is neither of the expected levels, so a parameter that was not found
        // cannot pass for 0 or -80.
        float db = 1;
        EXPECT_TRUE(engine::Resources::Load<engine::AudioMixer>(mixer)->GetFloat(parameter, db));
        return db;
    }
    // What the switch has put in force right now: the mixer's level, or the vibration gate.
    void ExpectInForce(bool on) {
        const std::string name = GetParam().name;
        if (name == "music") {
            // 0 decibels leaves the level unchanged, and -80 is the switch's silence.
            EXPECT_FLOAT_EQ(Decibels("Mixers/Music", "MusicVol"), on ? 0 : -80);
        } else if (name == "sound") {
            EXPECT_FLOAT_EQ(Decibels("Mixers/Sound", "SoundVol"), on ? 0 : -80);
        } else {
            // Vibration has no level to read, so it is tried out: earlier calls are forgotten, one
            // vibration is requested, and it must reach the control only when the switch is on.
            sdk::vibration::Control::Reset();
            Game::VibrationController::OnVibration(100, 1, true);
            EXPECT_EQ(sdk::vibration::Control::calls().size(), on ? 1u : 0u);
        }
    }
    bool OffMarker(Game::SettingController& panel) const {
        // The button's first child is the marker shown while the setting is off, so its state is
        // the opposite of the setting.
        return (panel.*GetParam().button)->transform().GetChild(0)->gameObject().activeSelf();
    }
    bool& Setting() const { return record().SettingData().*GetParam().setting; }
};

TEST_P(SettingSwitchTest, TakesEffectAtOnceAndSurvivesAQuitAndARestart) {
    auto* panel = OpenFromMenu<Game::SettingController>(&Game::UiController::OnSetting);
    ASSERT_NE(panel, nullptr);
    // The test relies on the switch starting out on, so that the first tap turns it off.
    EXPECT_FALSE(OffMarker(*panel));
    Tap(*(panel->*GetParam().button));
    EXPECT_FALSE(Setting());
    EXPECT_TRUE(OffMarker(*panel));
    ExpectInForce(false);

    engine::Application::Quit();
    Frames(2);
    RestartApplication();
    EXPECT_FALSE(Setting()) << "read back from the saved file";
    // Checked before any panel is opened, so the saved setting must be applied at start-up and not
    // by the settings panel.
    ExpectInForce(false);
    Game::RegisterMenuPanelScenes();
    InstallAds();
    // The earlier pointer belongs to the application before the restart and must not be used
    // again.
    panel = OpenFromMenu<Game::SettingController>(&Game::UiController::OnSetting);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(OffMarker(*panel));

    // Cleared before the tap so that the call examined below is the tap's own. That check has to
    // come before ExpectInForce, which clears the calls again.
    sdk::vibration::Control::Reset();
    Tap(*(panel->*GetParam().button));
    EXPECT_TRUE(Setting());
    EXPECT_FALSE(OffMarker(*panel));
    if (std::string(GetParam().name) == "vibration") {
        ASSERT_EQ(sdk::vibration::Control::calls().size(), 1u);  // switching on vibrates once
        EXPECT_EQ(sdk::vibration::Control::calls()[0].milliseconds, 300);
    }
    ExpectInForce(true);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingSwitchTest,
    ::testing::Values(SwitchCase{"music", &Game::SettingController::musicBtn, &Game::SettingData::IsMusic},
                      SwitchCase{"sound", &Game::SettingController::soundBtn, &Game::SettingData::IsSound},
                      SwitchCase{"vibration", &Game::SettingController::vibrateBtn,
                                 &Game::SettingData::IsVibrate}),
    testing_support::CaseName());

TEST_F(MenuPanelTest, RestartFromSettingsGivesAFreshRound) {
    // Three items dropped apart from each other, each with half a second to fall, so that there is
    // a board for the restart to clear.
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        DropAt(x);
        Seconds(0.5f);
    }
    // A score above zero, so the zeros expected after the restart mean something.
    data->UpdateScore(40);
    ASSERT_FALSE(Board().empty());
    BusLog bus({EventName::Replay});
    auto* panel = OpenFromMenu<Game::SettingController>(&Game::UiController::OnSetting);
    ASSERT_NE(panel, nullptr);
    panel->reTryBtn->onClick.Invoke();
    panel->closeBtn->onClick.Invoke();  // after a restart, close does nothing
    Seconds(1.0f);
    EXPECT_EQ(bus.Count(EventName::Replay), 1);
    EXPECT_FALSE(Open(SceneConst::SettingScene));
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(record().Score().GetTempCurrentScore(), 0);
    EXPECT_EQ(data->scoreText->text(), "0");
    // The fresh round is ready to play: a new item is already in hand although the board is empty.
    EXPECT_NE(Held(), nullptr);
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(collapsible->isUsed());  // a restart shows no ad
}

TEST_F(MenuPanelTest, ClosingSettingsActsOnceAndClearsBothFlags) {
    auto* panel = OpenFromMenu<Game::SettingController>(&Game::UiController::OnSetting);
    ASSERT_NE(panel, nullptr);
    // Set by hand, so that closing has a drag flag to clear as well as the pop-up flag.
    vars.isDragItem->Value(true);
    BusLog bus({EventName::ResumeInterLoop, EventName::Replay});
    Tap(*panel->closeBtn);
    panel->closeBtn->onClick.Invoke();
    // The reverse of the restart test: once close has been chosen, restart must do nothing.
    panel->reTryBtn->onClick.Invoke();
    Seconds(0.3f);
    EXPECT_EQ(bus.Count(EventName::ResumeInterLoop), 1);
    EXPECT_EQ(bus.Count(EventName::Replay), 0);
    EXPECT_FALSE(vars.isDragItem->Value());
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(Open(SceneConst::SettingScene));
}

TEST_F(MenuPanelTest, TheLegalButtonsOpenOnlyTheConfiguredAddress) {
    auto* panel = OpenFromMenu<Game::SettingController>(&Game::UiController::OnSetting);
    ASSERT_NE(panel, nullptr);
    // rfind with position 0 matches only at the very start, so this asks whether the address
    // begins with https.
    ASSERT_EQ(panel->legalUrl.rfind("https://", 0), 0u);
    Tap(*panel->termOfUseBtn);
    Tap(*panel->privacyPolicyBtn);
    EXPECT_TRUE(log->Contains("OpenURL (headless, not opened): " + panel->legalUrl));
    // Any other address is refused with false, even one that also uses https.
    EXPECT_FALSE(engine::Application::OpenURL("https://elsewhere.example/"));
}

TEST_F(MenuPanelTest, TheTutorialShrinksAwayAndGivesTheTouchBackOnce) {
    auto* panel = OpenFromMenu<Game::MergeTutController>(&Game::UiController::OnMergeTut);
    ASSERT_NE(panel, nullptr);
    Seconds(0.5f);  // the window has scaled in
    EXPECT_NEAR(panel->popUp->transform().localScale().x, 1, 1e-3f);
    BusLog bus({EventName::ResumeInterLoop});
    Tap(*panel->close);
    panel->close->onClick.Invoke();
    Seconds(0.32f);  // the waits began at the click's frame time: the shrink is past its middle
    // The pop-up flag stays on while the window shrinks and is cleared only by the end, half a
    // second after the click.
    EXPECT_TRUE(vars.isActivePopUp->Value());
    EXPECT_LT(panel->popUp->transform().localScale().x, 0.6f);
    Seconds(0.18f);
    EXPECT_EQ(bus.Count(EventName::ResumeInterLoop), 1);
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(Open(SceneConst::MergeTut));
    int steps = 0;
    // Adds one for each line that begins with the coroutine's name; find gives 0 only for a match
    // at the start. Two clicks must lead to one run.
    for (const auto& line : log->lines()) steps += line.text.find("ShowCollapsibleBannerCoroutine") == 0;
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace gameplay_test
