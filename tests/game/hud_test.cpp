// The heads-up display in the real game scene: the menu and the panels it opens over the game, the
// game-over opening, the first-play tutorial, the celebrations of large items and the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Find.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/anims/AnimationScale.h"
#include "game/anims/PiboAnim.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/ButtonCustom.h"
#include "game/panels/UiController.h"
#include "game/scenes/HudArt.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/ItemArt.h"
#include "game/so/AudioSO.h"
#include "game/wrappers/ResourcesWrapper.h"
#include "gameplay_fixture.h"
#include "render/SpriteRenderer.h"
#include "render/TextRasterizer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"
#include "ui/Text.h"
#include "wuxlib/audio/AudioPlayer.h"

namespace {

using Game::EventManager;
using Game::EventName;
using Game::SceneConst;
using Game::UiController;

// Writes what the countdown is told, with the pop-up flag at that moment.
class LoopRecorder : public engine::Component {
public:
    // Borrowed from the fixture. OnStop and OnResume use log and popUp without a null check, so
    // both must be set before the object becomes active and Awake registers them.
    std::vector<std::string>* log = nullptr;
    Kelbo::BoolVariable* popUp = nullptr;
    // Optional, unlike log and popUp: while it is null OnCheckFinish does nothing. Whoever sets it
    // must set hud as well, which is read without a check.
    bool* hudOpeningSeenFirst = nullptr;
    UiController* hud = nullptr;

    void Awake() override {
        EventManager::RegisterEvent(EventName::StopInterLoop, {this, &LoopRecorder::OnStop});
        EventManager::RegisterEvent(EventName::ResumeInterLoop, {this, &LoopRecorder::OnResume});
        EventManager::RegisterEvent(EventName::CheckFinishGame, {this, &LoopRecorder::OnCheckFinish});
    }
    // Takes back the same three pairs that Awake registered, so no event reaches the recorder
    // after it is destroyed. An event added to Awake needs its line here too.
    void OnDestroy() override {
        EventManager::UnRegisterEvent(EventName::StopInterLoop, {this, &LoopRecorder::OnStop});
        EventManager::UnRegisterEvent(EventName::ResumeInterLoop, {this, &LoopRecorder::OnResume});
        EventManager::UnRegisterEvent(EventName::CheckFinishGame, {this, &LoopRecorder::OnCheckFinish});
    }
    // The sign is the pop-up flag read while the event is being raised: "stop-" means that the
    // countdown was stopped before the flag went up, "stop+" that it was stopped after.
    void OnStop() { log->push_back(std::string("stop") + (popUp->Value() ? "+" : "-")); }
    void OnResume() { log->push_back(std::string("resume") + (popUp->Value() ? "+" : "-")); }
    // Raised by the game manager's finish handler: the display's must have run already.
    void OnCheckFinish() {
        // Samples the display's opening guard in the middle of the finish, before TriggerEvent
        // returns. A test that looked only afterwards could not tell which of the two handlers ran
        // first.
        if (hudOpeningSeenFirst) *hudOpeningSeenFirst = hud->isActive();
    }
};

// Starts the real game with empty panel scenes and hands each test a display whose first-play
// tutorial is already closed and whose pop-up flag is clear.
class HudTest : public gameplay_test::GamePlayTest {
protected:
    void SetUp() override {
        // Names EngineTest directly, so a SetUp in GamePlayTest would be passed over. The panels
        // have to be registered before StartGame, because the first play opens the tutorial by
        // itself while the game starts.
        testing_support::EngineTest::SetUp();
        for (const std::string& panel : panels) RegisterPanel(panel);
        StartGame();
        hud = engine::FindObjectOfType<UiController>();
        ASSERT_NE(hud, nullptr);
        CloseIfOpen(SceneConst::MergeTut);  // the first play's tutorial
        events.clear();
    }

    // The builder runs later, when the scene is loaded, so it captures the name by value; a
    // reference could outlive the string. The scene holds one bare object, such as the panel's
    // name followed by "Root", and no panel code.
    void RegisterPanel(const std::string& name) {
        engine::SceneManager::Register(name,
                                       [name](engine::Scene&) { engine::GameObject::Create(name + "Root"); });
    }
    static bool Open(const std::string& name) {
        return engine::SceneManager::GetSceneByName(name) != nullptr;
    }
    // Does nothing for a scene that is not loaded, as when the tutorial failed to open for want of
    // a registered scene.
    void CloseIfOpen(const std::string& name) {
        if (!Open(name)) return;
        FyxCommon::SceneManagerWrapper::Close(name);
        // Gives the unloading time to finish. The registered scenes contain no code that would
        // clear the pop-up flag on closing, so it is cleared by hand; otherwise the next step
        // would start with the touch still held.
        Frames(3);
        vars.isActivePopUp->Value(false);
    }
    // Call it after SetUp, so that only the events of the test itself are logged. The returned
    // recorder lets a test set the two optional pointers before it raises FinishGame.
    LoopRecorder* Record() {
        auto* go = engine::GameObject::Create("Recorder");
        // Adding the component to an inactive object puts off Awake until SetActive(true), when
        // log and popUp have been filled in.
        go->SetActive(false);
        auto* r = go->AddComponent<LoopRecorder>();
        r->log = &events;
        r->popUp = vars.isActivePopUp;
        go->SetActive(true);
        return r;
    }
    // The display keeps the menu and its entries in one list of scale animations: the menu at
    // kMenu, the entries at 0 to 2. Reordering that list changes what these two helpers return.
    engine::GameObject& Menu() const { return hud->animationScale[UiController::kMenu]->gameObject(); }
    engine::GameObject& Entry(int i) const {
        return hud->animationScale[static_cast<size_t>(i)]->gameObject();
    }
    // Gives the screen point that input.Tap expects. The cast is to a reference, so a component
    // without a RectTransform throws std::bad_cast instead of giving a wrong point.
    static engine::Vector2 Centre(const engine::Component& c) {
        return engine::RectTransformUtility::GetScreenRect(
                   dynamic_cast<const engine::RectTransform&>(c.transform()))
            .center();
    }
    // The id is a position in the audio catalogue and is not checked against its length. The
    // player is asked about the clip itself, so two ids that shared a clip could not be told
    // apart.
    bool SoundPlaying(int id) const {
        const auto* catalogue = Game::ResourcesWrapper::LoadAudio();
        return WUXLib::AudioPlayer::Instance()->CheckSoundPlay(
            *catalogue->audioClips[static_cast<size_t>(id)].clip);
    }

    // Filled when the fixture is constructed, before any SetUp runs. A derived fixture can
    // therefore change the list first and then call HudTest::SetUp, which registers whatever is
    // left.
    std::vector<std::string> panels{SceneConst::SettingScene, SceneConst::RecordPanel, SceneConst::MergeTut,
                                    SceneConst::GameOver};
    UiController* hud = nullptr;
    std::vector<std::string> events;
};

TEST_F(HudTest, TheMenuUnfoldsEntryByEntryWithAClickAndFoldsFromItsBackdrop) {
    Record();
    input.Tap(Centre(*hud->onSettingBtn));
    // Two frames are enough for the tap to be handled but not for the whole menu to unfold, which
    // is why the third entry is still expected to be hidden.
    Frames(2);
    EXPECT_TRUE(SoundPlaying(Game::ButtonCustom::kClickSound));
    EXPECT_TRUE(hud->isClick());
    EXPECT_TRUE(vars.isActivePopUp->Value());
    EXPECT_TRUE(Menu().activeSelf());
    EXPECT_TRUE(Entry(0).activeSelf());
    EXPECT_FALSE(Entry(2).activeSelf()) << "entries unfold one after another";
    Seconds(0.3f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Entry(i).activeSelf()) << i;
    EXPECT_NEAR(Entry(2).transform().localScale().x, 1, 1e-3f);
    // The minus shows the order inside the opening: the countdown is told to stop first, and the
    // flag goes up after it.
    EXPECT_EQ(events, std::vector<std::string>({"stop-"}));
    EXPECT_EQ(spawner->ItemPool()->childCount(), 1) << "the tap on the menu dropped nothing";

    input.Tap({20, 600});  // the backdrop, beside the card
    Frames(2);
    EXPECT_FALSE(hud->isClick());
    EXPECT_FALSE(Menu().activeSelf());
    EXPECT_TRUE(vars.isActivePopUp->Value()) << "the flag clears 50 ms after folding";
    // Waits past the 50 ms delay. The "resume+" checked below shows that the countdown was resumed
    // while the flag was still up, not after it was cleared.
    Seconds(0.1f);
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_EQ(events, std::vector<std::string>({"stop-", "resume+"}));
}

TEST_F(HudTest, OpeningAPanelFromTheMenuFoldsItAndLeavesTheCountdownStopped) {
    Record();
    hud->OnChangeSettingShow();
    Seconds(0.3f);
    input.Tap(Centre(*hud->settingPanelBtn));
    Frames(3);
    EXPECT_TRUE(Open(SceneConst::SettingScene));
    EXPECT_FALSE(Menu().activeSelf());
    EXPECT_FALSE(hud->isClick());
    EXPECT_TRUE(vars.isActivePopUp->Value()) << "the panel clears it when it closes";
    // Opening the menu gives "stop-", folding it gives "resume+", and the panel then gives
    // "stop+". The last word must be a stop: if the fold's resume came after the panel's stop, the
    // countdown would run behind the open panel.
    EXPECT_EQ(events, std::vector<std::string>({"stop-", "resume+", "stop+"}));
}

TEST_F(HudTest, EachEntryOpensItsOwnPanel) {
    // Pointers to members pair each button with its scene, so one loop can serve all three. A new
    // menu entry needs only another row, provided that its scene is in panels.
    const std::pair<engine::Handle<engine::Button> UiController::*, std::string> entries[] = {
        {&UiController::settingPanelBtn, SceneConst::SettingScene},
        {&UiController::openRecordBtn, SceneConst::RecordPanel},
        {&UiController::mergeTut, SceneConst::MergeTut}};
    for (const auto& [button, scene] : entries) {
        // Each round needs the menu folded and the flag clear. Choosing an entry folds the menu,
        // and CloseIfOpen at the end of the round clears the flag.
        hud->OnChangeSettingShow();
        Seconds(0.3f);
        (hud->*button)->onClick.Invoke();
        Frames(3);
        EXPECT_TRUE(Open(scene)) << scene;
        CloseIfOpen(scene);
    }
}

// No panel scene is registered: every opening fails.
class HudWithoutPanelsTest : public HudTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which registers the list. The first play's tutorial
        // then fails to open as well, so these tests also start with no panel open.
        panels.clear();
        HudTest::SetUp();
    }
};

TEST_F(HudWithoutPanelsTest, APanelThatCannotOpenGivesTheTouchAndTheCountdownBack) {
    Record();
    hud->OpenRecordPanel();
    Frames(3);
    EXPECT_FALSE(vars.isActivePopUp->Value());
    // The menu was never open, so the first resume finds the flag down. The panel then raises the
    // flag and stops the countdown. When the opening fails, the flag is cleared before the
    // countdown resumes, hence the last minus; "resume+" there would mean the opposite order.
    EXPECT_EQ(events, std::vector<std::string>({"resume-", "stop+", "resume-"}));
    EXPECT_TRUE(log->Contains("Opening Record failed", engine::LogLevel::Error));
}

TEST_F(HudTest, TheGameOverPanelOpensBeforeTheRoundEndsAndOnlyOnceAtATime) {
    bool hudFirst = false;
    LoopRecorder* r = Record();
    r->hud = hud;
    r->hudOpeningSeenFirst = &hudFirst;
    // The game manager answers this by raising CheckFinishGame, which reaches the recorder. If the
    // display had registered later, its guard would still be down at that moment and hudFirst
    // would stay false.
    EventManager::TriggerEvent(EventName::FinishGame);
    EXPECT_TRUE(hudFirst) << "the display registered when it was created, before the game manager";
    EXPECT_TRUE(vars.isActivePopUp->Value());
    EventManager::TriggerEvent(EventName::FinishGame);  // a second item in the line, same frame
    Frames(3);
    EXPECT_TRUE(Open(SceneConst::GameOver));
    // The guard covers only the time of loading. Once the panel is open it is down again, so it
    // does not tell whether the panel is showing.
    EXPECT_FALSE(hud->isActive());
    EXPECT_FALSE(log->Contains("Opening GameOver failed")) << "the second finish did not try again";
    // Two finishes leave a single "resume-": the second one met the guard and returned before
    // raising anything. The minus shows that the resume came before the flag went up.
    EXPECT_EQ(events, std::vector<std::string>({"resume-"})) << "the game manager stops the countdown itself";
}

TEST_F(HudWithoutPanelsTest, AFailedGameOverOpeningClearsItsGuardSoTheNextFinishOpensIt) {
    EventManager::TriggerEvent(EventName::FinishGame);
    Frames(3);
    // If a failed opening left the guard up, each later finish would be ignored and the round
    // could never show its result.
    EXPECT_FALSE(hud->isActive());
    EXPECT_TRUE(log->Contains("Opening GameOver failed", engine::LogLevel::Error));

    // The scene is looked up at each opening, so registering it now is enough for the second
    // finish to succeed without a restart.
    RegisterPanel(SceneConst::GameOver);
    EventManager::TriggerEvent(EventName::FinishGame);
    Frames(3);
    EXPECT_TRUE(Open(SceneConst::GameOver));
    EXPECT_FALSE(hud->isActive());
}

TEST_F(HudTest, TheFinishRegistrationGoesWithTheDisplay) {
    engine::Object::Destroy(&hud->gameObject());
    // Destroy takes effect at the end of the frame, so one frame must pass before the display's
    // registration is gone.
    Frames(1);
    EventManager::TriggerEvent(EventName::FinishGame);
    Frames(3);
    EXPECT_FALSE(Open(SceneConst::GameOver));
}

TEST_F(HudTest, ADisplayDestroyedWhileItsPanelLoadsIsLeftAlone) {
    // Drops the messages of the start, so that the count below covers only this opening.
    log->Clear();
    hud->OnSetting();
    // Same frame as OnSetting: the loading is under way and finishes when the display no longer
    // exists. The panel still opens, but what follows the loading must not touch the destroyed
    // display.
    engine::Object::Destroy(&hud->gameObject());
    Frames(4);
    EXPECT_TRUE(Open(SceneConst::SettingScene));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(HudTest, TheFirstPlayOpensTheMergeTutorialOnceForGood) {
    // SetUp closed the tutorial of the very first start; a fresh engine over the same save does not open it.
    EXPECT_TRUE(Game::GameDataManager::Instance()->LocalData().IsFirstPlay());
    // IsFirstPlay reads true after the first play has taken place, and then the tutorial stays
    // closed. Saving writes that to disk, where the restarted engine finds it. The restart
    // destroys the old scene, so hud must not be used from here on.
    Game::GameDataManager::Instance()->SaveLocalData();
    RestartApplication();
    Frames(3);
    EXPECT_FALSE(Open(SceneConst::MergeTut));
    EXPECT_FALSE(vars.isActivePopUp->Value());
}

// Starts as HudTest does but leaves the tutorial open. It never looks up the display, so hud stays
// null, and Menu, Entry and Record-based checks of hud are not for these tests.
class FirstPlayTest : public HudTest {
protected:
    void SetUp() override {
        testing_support::EngineTest::SetUp();
        for (const std::string& panel : panels) RegisterPanel(panel);
        StartGame();
        Frames(3);
    }
};

TEST_F(FirstPlayTest, TheTutorialOpensAfterTheFirstItemHasClearedTheFlags) {
    EXPECT_TRUE(Open(SceneConst::MergeTut));
    EXPECT_TRUE(vars.isActivePopUp->Value()) << "the tutorial came last and holds the touch";
    // A held item proves that the first spawn has happened. With the flag still up, the tutorial
    // must have raised it after that spawn cleared it; in the reverse order the player could drop
    // items behind the tutorial.
    EXPECT_NE(Held(), nullptr);
}

// A merge of `first`, then of `second` half a second later.
struct CelebrationCase {
    const char* name;
    int first, second;
    // Also gives the other expected values: the picture is textEmo[shown - 6] and the sound is
    // shown + 6, so 9 means picture 3 and sound 15. It must be at least 6.
    int shown;                 // the id whose picture shows after the second
    int stoppedSound;          // -1: none
    std::vector<int> playing;  // particle systems playing after the second
    std::vector<int> figures;  // the mascot's figures that dance
    // A celebration lasts one second from its own merge. One that interrupts at 0.5 s therefore
    // ends at 1.5, while an ignored second merge leaves the end at 1.0.
    float hiddenAfter;         // seconds after the first merge at which the picture goes
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// bytes of the struct.
void PrintTo(const CelebrationCase& c, std::ostream* os) { *os << c.name; }

class CelebrationTest : public HudTest, public testing::WithParamInterface<CelebrationCase> {};

TEST_P(CelebrationTest, ALargerIdInterruptsAndAnEqualOrSmallerOneNever) {
    const CelebrationCase& c = GetParam();
    auto* picture = hud->textScale->GetComponent<engine::SpriteRenderer>();
    Game::PiboAnim* pibo = hud->piboAnim.Get();
    // The first merge goes through the game manager to prove the connection; the second is given
    // to the display directly.
    gm->OnChangeMergeItem({0, -3, 0}, c.first);
    EXPECT_EQ(hud->tempId(), c.first) << "the game manager passed the merge on";
    Seconds(0.5f);
    hud->OnChangeText(c.second);
    Frames(1);
    EXPECT_EQ(hud->tempId(), c.shown);
    EXPECT_EQ(picture->sprite(), hud->textEmo[static_cast<size_t>(c.shown - 6)]);
    EXPECT_TRUE(SoundPlaying(c.shown + 6));
    if (c.stoppedSound >= 0) {
        EXPECT_FALSE(SoundPlaying(c.stoppedSound));
    }
    // Each system is compared in both directions, so one that plays without being listed fails the
    // test just as a silent one does.
    for (int i = 0; i < 3; ++i) {
        const bool expected = std::count(c.playing.begin(), c.playing.end(), i) > 0;
        EXPECT_EQ(hud->particleSystems[static_cast<size_t>(i)]->isPlaying(), expected) << "system " << i;
    }
    const auto dances = [&](int figure) {
        return std::count(c.figures.begin(), c.figures.end(), figure) > 0;
    };
    EXPECT_EQ(engine::IsRunning(pibo->anim1), dances(0));
    EXPECT_EQ(engine::IsRunning(pibo->anim2), dances(1));
    EXPECT_TRUE(hud->particleSystems[0]->sizeOverLifetime.enabled) << "every large merge sets the curve";

    // Half a second has passed already. For an end at 1.5 this waits 0.95 s, to about 1.45, and
    // the next wait goes on to about 1.55, so the end is caught within a tenth of a second.
    Seconds(c.hiddenAfter - 0.5f - 0.05f);
    EXPECT_EQ(hud->tempId(), c.shown) << "still celebrating";
    Seconds(0.1f);
    EXPECT_EQ(hud->tempId(), 0);
    // The id returns to 0 when the hiding starts; the picture needs this time to shrink to
    // nothing.
    Seconds(0.5f);
    EXPECT_NEAR(picture->transform().localScale().x, 0, 1e-4f) << "the picture has hidden";
}

// In the first case 9 beats 7: sound 13, which is 7 + 6, stops and the second starts anew. In the
// second and third the later merge is ignored and must not prolong the first. The names become
// part of the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Merges, CelebrationTest,
                         testing::Values(CelebrationCase{"SevenThenNine", 7, 9, 9, 13, {0, 1}, {0}, 1.5f},
                                         CelebrationCase{"NineThenSeven", 9, 7, 9, -1, {0, 1}, {0}, 1.0f},
                                         CelebrationCase{"EightTwice", 8, 8, 8, -1, {2}, {}, 1.0f},
                                         CelebrationCase{
                                             "NineThenTen", 9, 10, 10, 15, {0, 1, 2}, {0, 1}, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, SmallMergesAreNotCelebrated) {
    // Calls the display directly with the ids below 6, which have no picture; taking one for a
    // celebration would index textEmo below zero.
    for (int id = 1; id <= 5; ++id) hud->OnChangeText(id);
    Frames(2);
    EXPECT_EQ(hud->tempId(), 0);
    EXPECT_FALSE(hud->textScale->gameObject().activeSelf());
    for (auto& system : hud->particleSystems) EXPECT_FALSE(system->isPlaying());
}

TEST_F(HudTest, TheToolBarSitsOverItsWorldPointUnderTheContainer) {
    const engine::Vector3 expected = gm->mainCamera->WorldToScreenPoint(UiController::kBotItemWorld);
    const engine::Rect bar =
        engine::RectTransformUtility::GetScreenRect(dynamic_cast<engine::RectTransform&>(*hud->botItem));
    // The world point marks the middle of the bar's lower edge, so x is compared with the centre
    // and y with yMin, both within one pixel.
    EXPECT_NEAR(bar.center().x, expected.x, 1.0f);
    EXPECT_NEAR(bar.yMin(), expected.y, 1.0f);
    const float floorTop = gm->mainCamera->WorldToScreenPoint({0, Game::Layout::kFloorY, 0}).y;
    for (const char* name : {"HammerTool", "SwitchTool", "BoomTool"}) {
        auto* button = dynamic_cast<engine::RectTransform*>(hud->botItem->Find(name));
        // Stops here if the child is missing or has no RectTransform, since the pointer is
        // dereferenced next.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_LT(engine::RectTransformUtility::GetScreenRect(*button).yMax(), floorTop)
            << name << " stays under the container";
    }
}

// The mascot's whole picture at `x` along its path, in screen pixels.
engine::Rect MascotOnScreen(Game::GameManager& gm, float x) {
    // Really moves the mascot and does not put it back, so a caller finds it at the last x it
    // asked for.
    gm.pibo->transform().SetLocalPosition({x, Game::GameManager::kMascotHeight, 0});
    // Starts inside out, so that the first renderer replaces both corners. Without any renderer
    // the result would be a rectangle of negative size, which overlaps nothing meaningful.
    engine::Vector3 lo{1e9f, 1e9f, 0}, hi{-1e9f, -1e9f, 0};
    std::vector<engine::SpriteRenderer*> renderers;
    gm.pibo->gameObject().GetComponentsInChildren(renderers);
    for (auto* r : renderers) {
        const engine::Bounds b = r->bounds();
        lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), 0};
        hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), 0};
    }
    // Two opposite corners at the same depth are enough as long as the camera is not turned.
    const engine::Vector3 a = gm.mainCamera->WorldToScreenPoint(lo),
                          b = gm.mainCamera->WorldToScreenPoint(hi);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

TEST_F(HudTest, TheMascotsPathNeverPassesUnderTheScoreOrTheNextItem) {
    auto* next = engine::FindObjectOfType<Game::SpawnItemController>()->nextItemSp.Get();
    next->SetSprite(Game::ItemArt::Find()->previews.back());  // the largest preview
    next->SetNativeSize();
    // Applies the new picture's size now; otherwise the rectangles read below could still be those
    // of the former preview.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect score = engine::RectTransformUtility::GetScreenRect(*data->scoreText->rectTransform());
    const engine::Rect preview = engine::RectTransformUtility::GetScreenRect(*next->rectTransform());
    for (float x = -Game::GameManager::kHalfWidth; x <= Game::GameManager::kHalfWidth; x += 0.25f) {
        const engine::Rect mascot = MascotOnScreen(*gm, x);
        EXPECT_FALSE(mascot.Overlaps(score)) << "x = " << x;
        EXPECT_FALSE(mascot.Overlaps(preview)) << "x = " << x;
    }
    // The loop only clears the score's rectangle. The text must also fit inside it, outline
    // included, or long scores could spill out of it into the mascot's path.
    const engine::Vector2 sevenDigits = engine::TextRasterizer::Measure(
        "9999999", Game::HudLayout::kScoreFontSize, static_cast<int>(Game::HudLayout::kTextOutline));
    EXPECT_LE(sevenDigits.x, score.width);
    EXPECT_LE(sevenDigits.y, score.height);
}

}  // namespace
