// Where the panels meet the round and the screen: the round's end takes the menu and the panels over the
// board down before game over opens, the menu's rows answer wherever they are drawn, its button rests at
// the size it was built at, and on a notched phone every dim covers the screen while every card keeps to
// the safe area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Scene.h"
#include "game/anims/AnimScaleLoopBtn.h"
#include "game/anims/AnimationScale.h"
#include "game/panels/EndGamePanelController.h"
#include "game/panels/UiController.h"
#include "support/CaseName.h"
#include "tool_fixture.h"
#include "ui/Canvas.h"

namespace gameplay_test {
namespace {

using Game::SceneConst;
using Game::UiController;

// Built and showing (a scene still loading is not).
bool Shown(const std::string& scene) { return engine::SceneManager::GetSceneByName(scene) != nullptr; }

// The first object of `name` in `scene`, depth first.
engine::RectTransform* FindIn(const std::string& scene, const std::string& name) {
    // A stack takes the place of recursion. Children are pushed last to first so that the first
    // child is popped first; roots are pushed in order, so the last root is searched first. The
    // search stops at the first match, and the result is null if that object has no RectTransform
    // or the scene is not showing.
    std::vector<engine::Transform*> open;
    if (engine::Scene* s = engine::SceneManager::GetSceneByName(scene))
        for (engine::GameObject* root : s->GetRootGameObjects()) open.push_back(&root->transform());
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name() == name) return dynamic_cast<engine::RectTransform*>(t);
        for (int i = t->childCount() - 1; i >= 0; --i) open.push_back(t->GetChild(i));
    }
    return nullptr;
}

// Half a pixel of slack on each side absorbs the rounding of scaled layouts.
void ExpectInside(const engine::Rect& inner, const engine::Rect& outer, const std::string& what) {
    constexpr float kPixel = 0.5f;
    EXPECT_GE(inner.xMin(), outer.xMin() - kPixel) << what;
    EXPECT_GE(inner.yMin(), outer.yMin() - kPixel) << what;
    EXPECT_LE(inner.xMax(), outer.xMax() + kPixel) << what;
    EXPECT_LE(inner.yMax(), outer.yMax() + kPixel) << what;
}

// Covering is the same check with the roles swapped: the screen must lie inside the rect, which
// may be larger.
void ExpectCovers(const engine::Rect& rect, const engine::Rect& screen, const std::string& what) {
    ExpectInside(screen, rect, what);
}

// The full pixel area with the notch and bars included, in contrast to Screen::safeArea().
engine::Rect WholeScreen() {
    return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

class HudPanelTest : public ToolTest {
protected:
    // The base set-up must run first, because it starts the game that gm and vars belong to.
    void SetUp() override {
        ToolTest::SetUp();
        RegisterPanelScenes();
        hud = gm->uiController.Get();
        ASSERT_NE(hud, nullptr);
        vars.round->Value(1);  // a round count that asks for no rating
    }
    // Needs a folded menu. The 0.3 s let it open before a row is tapped. A failed assertion here
    // leaves only this helper, and the calling test runs on.
    void UnfoldMenu() {
        Tap(*hud->onSettingBtn);
        Seconds(0.3f);
        ASSERT_TRUE(hud->isClick());
    }
    // The animationScale array holds the menu itself at kMenu and its rows from index 0, so Row
    // takes the same numbers as BoardPanelCase::row.
    engine::GameObject& Menu() const { return hud->animationScale[UiController::kMenu]->gameObject(); }
    engine::Transform& Row(int i) const { return hud->animationScale[static_cast<size_t>(i)]->transform(); }

    UiController* hud = nullptr;
};

struct BoardPanelCase {
    const char* name;
    int row;            // of the menu; -1: the menu alone
    std::string scene;  // the row's panel
};

// Each case ends the round with a different thing open over the board.
class RoundEndTest : public HudPanelTest, public ::testing::WithParamInterface<BoardPanelCase> {};

TEST_P(RoundEndTest, ClosesWhatIsOpenBeforeGameOverOpensAndTheNextRoundTakesTheTouch) {
    const BoardPanelCase& c = GetParam();
    UnfoldMenu();
    if (c.row >= 0) {
        Tap(*Row(c.row).Find("Icon"));
        Frames(2);
        ASSERT_TRUE(Shown(c.scene));
    }
    FinishRound();
    // Steps one frame at a time and makes its checks in the frame where game over first appears. A
    // panel that closed just one frame too late would go unnoticed if the test looked only at the
    // end.
    for (int frame = 0; frame < 10 && !Shown(SceneConst::GameOver); ++frame) {
        Frames(1);
        if (!Shown(SceneConst::GameOver)) continue;
        EXPECT_FALSE(Menu().activeInHierarchy()) << "frame " << frame;
        EXPECT_FALSE(Shown(c.scene)) << "under game over, frame " << frame;
    }
    ASSERT_TRUE(Shown(SceneConst::GameOver));
    // Asks the scene wrapper as well, because a scene that is still loading does not count as
    // shown.
    EXPECT_FALSE(FyxCommon::SceneManagerWrapper::IsSceneLoaded(c.scene));

    Seconds(0.4f);  // the game-over panel's replay works from then on
    Tap(*engine::FindObjectOfType<Game::EndGamePanelController>()->rePlayBtn);
    Seconds(1.0f);
    ASSERT_FALSE(finished());
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(Shown(c.scene));
    EXPECT_FALSE(Menu().activeInHierarchy());
    // A single item on the board proves two things: the replay cleared the old round's items, and
    // no leftover panel or pop-up flag swallowed the touch.
    DropAt(1);
    Seconds(0.5f);
    EXPECT_EQ(Board().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Open, RoundEndTest,
                         ::testing::Values(BoardPanelCase{"settings", 0, SceneConst::SettingScene},
                                           BoardPanelCase{"records", 1, SceneConst::RecordPanel},
                                           BoardPanelCase{"merge tutorial", 2, SceneConst::MergeTut},
                                           BoardPanelCase{"menu", -1, ""}),
                         testing_support::CaseName());

class MenuRowTest : public HudPanelTest, public ::testing::WithParamInterface<BoardPanelCase> {};

// Both parts of a row are tried in one test, so each pass has to leave things as it found them:
// the panel closed, the menu ready to unfold and the pop-up flag down.
TEST_P(MenuRowTest, AnswersOnItsWordsAsOnItsIcon) {
    for (const char* part : {"Label", "Icon"}) {
        SCOPED_TRACE(part);
        UnfoldMenu();
        engine::Transform* where = Row(GetParam().row).Find(part);
        ASSERT_NE(where, nullptr);
        Tap(*where);
        Frames(2);
        EXPECT_TRUE(Shown(GetParam().scene));
        // The panel is closed through the wrapper and not by its own button, so the pop-up flag is
        // put back by hand below.
        FyxCommon::SceneManagerWrapper::Close(GetParam().scene);
        Frames(2);
        vars.isActivePopUp->Value(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuRowTest,
                         ::testing::Values(BoardPanelCase{"settings", 0, SceneConst::SettingScene},
                                           BoardPanelCase{"records", 1, SceneConst::RecordPanel},
                                           BoardPanelCase{"merge tutorial", 2, SceneConst::MergeTut}),
                         testing_support::CaseName());

TEST_F(HudPanelTest, TheMenuButtonRestsAtTheSizeItWasBuiltAt) {
    engine::Button& button = *hud->onSettingBtn;
    auto* attention = button.GetComponent<Game::AnimScaleLoopBtn>();
    ASSERT_NE(attention, nullptr);
    Seconds(2.0f);  // past its first pulse, before the next
    // Must be measured before SetDefautScale, which overwrites the scale the animation left
    // behind.
    const engine::Rect resting = ScreenRect(button);
    attention->SetDefautScale();  // back to the scale it was built at
    const engine::Rect built = ScreenRect(button);
    EXPECT_NEAR(resting.width, built.width, 0.01f);
    EXPECT_NEAR(resting.height, built.height, 0.01f);
}

TEST_F(HudPanelTest, TheMenuAndOtherPanelsCoverTheToolButtons) {
    // Items on the board and a tool in stock, so that a refused tap can be put down to the cover
    // and not to having nothing to use.
    Lay({{-3, 2}, {3, 3}});
    currency().tool[1].Amount = 1;
    UnfoldMenu();
    Tap(*tools->hammerTool);  // on the menu's dim, which folds it
    EXPECT_FALSE(tools->isChangeTool());
    EXPECT_FALSE(hud->isClick());

    // The tap above folded the menu, so it is opened again to reach the settings row.
    UnfoldMenu();
    Tap(*Row(0).Find("Icon"));
    Frames(2);
    ASSERT_TRUE(Shown(SceneConst::SettingScene));
    Tap(*tools->hammerTool);
    Frames(2);
    // Neither reaction of the tool button may happen under the settings panel: no tool mode, and
    // no tool panel.
    EXPECT_FALSE(tools->isChangeTool());
    EXPECT_FALSE(Shown(SceneConst::ToolPanel));
}

// A tall phone with a notch, side insets and a bottom bar, as `--geometry 720x1560 --safe-area 90,40,30,30`.
class NotchedPhoneTest : public HudPanelTest {
protected:
    // The size and insets are set before the base set-up, which starts the game with them. With
    // these numbers the safe area spans x from 30 to 690 and y from 40 to 1470.
    void SetUp() override {
        width = 720;
        height = 1560;
        safeArea = {.left = 30, .right = 30, .top = 90, .bottom = 40};
        HudPanelTest::SetUp();
    }
};

TEST_F(NotchedPhoneTest, TheUnfoldedMenusDimCoversTheWholeScreenAndATapOnTheNotchFoldsIt) {
    UnfoldMenu();
    auto* backdrop = Menu().transform().Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    ExpectCovers(ScreenRect(*backdrop), WholeScreen(), "the menu's dim");
    ExpectInside(ScreenRect(*Menu().transform().Find("Card")), engine::Screen::safeArea(), "the menu's card");
    // The point (10, 1550) lies left of 30 and above 1470, outside the safe area on both axes, so
    // only a dim that reaches the screen's corner can receive the tap.
    TapScreen({10, static_cast<float>(engine::Screen::height()) - 10});
    Frames(2);
    EXPECT_FALSE(hud->isClick());
}

struct PanelCase {
    const char* name;
    std::string scene;
};

class NotchedPanelTest : public NotchedPhoneTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(NotchedPanelTest, ItsDimCoversTheWholeScreenAndItsCardKeepsToTheSafeArea) {
    currency().currencyType = Game::CurrencyType::HAMMER;  // the tool panel shows the tool chosen
    // Opens the scene directly, without the menu or a played round, and then gives its opening
    // half a second so that the rects are measured at rest.
    FyxCommon::SceneManagerWrapper::Add(GetParam().scene);
    Seconds(0.5f);
    ASSERT_TRUE(Shown(GetParam().scene));
    engine::RectTransform* backdrop = FindIn(GetParam().scene, "Backdrop");
    engine::RectTransform* card = FindIn(GetParam().scene, "Card");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(card, nullptr);
    ExpectCovers(ScreenRect(*backdrop), WholeScreen(), "dim");
    // Walks everything below the card and not only its frame, since a button or label may stick
    // out of a card that itself fits. Inactive objects are measured too. The order of the walk
    // does not matter here.
    std::vector<engine::Transform*> open{card};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        ExpectInside(ScreenRect(*t), engine::Screen::safeArea(), t->gameObject().name());
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, NotchedPanelTest,
                         ::testing::Values(PanelCase{"settings", SceneConst::SettingScene},
                                           PanelCase{"records", SceneConst::RecordPanel},
                                           PanelCase{"merge tutorial", SceneConst::MergeTut},
                                           PanelCase{"tool panel", SceneConst::ToolPanel},
                                           PanelCase{"tool offer", SceneConst::InterToolPanel},
                                           PanelCase{"game over", SceneConst::GameOver},
                                           PanelCase{"rating", SceneConst::RatingScene}),
                         testing_support::CaseName());

TEST_F(HudPanelTest, OnTheStandardScreenEveryCardKeepsItsOwnSize) {
    currency().currencyType = Game::CurrencyType::HAMMER;
    for (const std::string& scene : {SceneConst::SettingScene, SceneConst::RecordPanel, SceneConst::MergeTut,
                                     SceneConst::ToolPanel, SceneConst::GameOver}) {
        SCOPED_TRACE(scene);
        FyxCommon::SceneManagerWrapper::Add(scene);
        Seconds(0.5f);
        engine::RectTransform* card = FindIn(scene, "Card");
        ASSERT_NE(card, nullptr);
        // sizeDelta is in canvas units and ScreenRect in pixels, so the canvas's factor joins
        // them: a card 600 units wide at a factor of 0.5 must measure 300 pixels. A card shrunk to
        // fit, as a narrow safe area may ask, would come out smaller. The first canvas found
        // stands for all, so they need to share one factor.
        const float canvasScale = engine::FindObjectOfType<engine::Canvas>()->scaleFactor();
        EXPECT_NEAR(ScreenRect(*card).width, card->sizeDelta().x * canvasScale, 0.5f);
        FyxCommon::SceneManagerWrapper::Close(scene);
        Frames(2);
    }
}

}  // namespace
}  // namespace gameplay_test
