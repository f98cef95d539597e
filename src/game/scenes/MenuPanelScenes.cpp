/*
 * Builds three menu panels from code, each as the content of its own scene. A registered callback
 * runs the builder, which lays out a card through PanelLayout, adds the widgets and hands them to
 * the panel's controller on the layout's root. The controllers also get references to the
 * variables from GameVariables, such as the one for an active pop-up. The records and tutorial
 * panels share the item pictures, which are registered on first need. Behaviour lives in the
 * controllers; here there is only layout and wiring.
 */
#include "game/scenes/MenuPanelScenes.h"

#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/anims/AnimationScale.h"
#include "game/const/SceneConst.h"
#include "game/datas/LocalData.h"
#include "game/panels/MergeTutController.h"
#include "game/panels/RecordPanelController.h"
#include "game/panels/SettingController.h"
#include "game/scenes/GameVariables.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/ItemAssets.h"
#include "game/scenes/LegalLinks.h"
#include "game/scenes/PanelLayout.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Game {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
namespace Layout = PanelLayout;

// The item pictures: drawn with the game scene; made here too when a panel is opened on its own.
const ItemArt& Items() {
    // The check avoids registering a second time when the art is already there. The next line
    // dereferences the result unchecked, so it relies on Register leaving the art findable.
    if (!ItemArt::Find()) ItemAssets::Register(GameVariables::Get().isFinishGame);
    return *ItemArt::Find();
}

engine::Image* ItemPicture(engine::Transform* parent, int id, Vector2 position, float size) {
    RectTransform* rt = Layout::UiObject("Item " + std::to_string(id), parent, position, {size, size});
    // The id is used directly as an index, so it must lie within the art's item list.
    return Layout::AddImage(*rt, Items().items[static_cast<size_t>(id)]);
}

// An empty holder for one tab's rows.
engine::Transform* TabContent(const std::string& name, RectTransform* card) {
    // Both tabs use this same place and size, so their contents lie on top of each other on the
    // card.
    return Layout::UiObject(name, card, {0, -60}, {560, 620});
}

void BuildRecord() {
    constexpr Vector2 kCard{640, 940};
    constexpr Vector2 kTab{250, 80};
    const GameVariables vars = GameVariables::Get();
    const Layout::Panel layout = Layout::Build("Record", kCard, "RECORDS");
    auto* panel = layout.root->gameObject().AddComponent<RecordPanelController>();
    panel->isActivePopUpRef = Kelbo::BoolReference(vars.isActivePopUp);
    panel->closeBtn = Layout::AddCloseButton(*layout.card);
    panel->sp = {Layout::RoundedSprite(kTab, Layout::kGrey), Layout::RoundedSprite(kTab, Layout::kPink)};
    panel->material1 = Color::FromRGBA8(250, 240, 245);
    panel->material2 = Color::white();
    panel->scoreBtn =
        Layout::AddButton(layout.card, "ScoreBtn", {-135, 320}, kTab, "BEST SCORES", Color::white());
    panel->mergeBtn = Layout::AddButton(layout.card, "MergeBtn", {135, 320}, kTab, "MERGES", Color::white());

    // Crossed as the controller expects: the score rows under mergePanel, the counters under scorePanel.
    engine::Transform* scoreRows = TabContent("ScoreRows", layout.card);
    panel->mergePanel = scoreRows;
    for (int i = 0; i < ScoreData::kMaxScores; ++i) {
        // Rows are 96 apart and 84 high, which leaves a gap of 12; the first three are at 250, 154
        // and 58.
        const float y = 250 - 96.0f * static_cast<float>(i);
        RectTransform* row = Layout::UiObject("Row " + std::to_string(i + 1), scoreRows, {0, y}, {540, 84});
        Layout::AddImage(*row, Layout::RoundedSprite({540, 84}, Color::FromRGBA8(255, 236, 232)));
        RectTransform* rank = Layout::UiObject("Rank", row, {-230, 0}, {60, 60});
        Layout::AddText(*rank, Layout::kBodyFontSize, TextAnchor::MiddleCenter, std::to_string(i + 1) + ".",
                        Layout::kInk);
        RectTransform* score = Layout::UiObject("Score", row, {-60, 0}, {220, 60});
        // Scores and days are added in the same pass, so index i in both lists means the row of
        // rank i + 1. The dash and the empty day are what a row shows until it is filled.
        panel->scores.push_back(Layout::AddText(*score, 34, TextAnchor::MiddleLeft, "-", Layout::kInk));
        RectTransform* day = Layout::UiObject("Day", row, {160, 0}, {200, 60});
        panel->scoresDays.push_back(Layout::AddText(*day, 24, TextAnchor::MiddleRight, "", Layout::kInk));
    }

    engine::Transform* counters = TabContent("Counters", layout.card);
    panel->scorePanel = counters;
    for (int k = 0; k < ScoreData::kCountedIds; ++k) {
        // Entry k of the controller's texts belongs to this id, so the order of the loop must
        // follow the order of the counted ids.
        const int id = ScoreData::kFirstCountedId + k;
        // Two columns, filled row by row: k = 3 is in the right column of the second row, at (140,
        // 0), with its picture at x = 90 and its count at x = 210.
        const Vector2 at{k % 2 == 0 ? -140.0f : 140.0f, 200 - 200.0f * static_cast<float>(k / 2)};
        ItemPicture(counters, id, at + Vector2{-50, 0}, 110);
        RectTransform* count =
            Layout::UiObject("Count " + std::to_string(id), counters, at + Vector2{70, 0}, {120, 60});
        Layout::AddText(*count, 30, TextAnchor::MiddleLeft, "x", Layout::kInk);
        // The number is a text of its own beside the fixed "x", so the controller can replace it
        // without writing the sign again.
        RectTransform* value = Layout::UiObject("Value", count, {20, 0}, {100, 60});
        panel->texts.push_back(Layout::AddText(*value, 34, TextAnchor::MiddleLeft, "0", Layout::kInk));
    }
}

// The label serves as the shown text, as the text object's name and, with "Btn" added, as the
// switch's name, so changing the wording also renames the objects.
engine::Button* SettingRow(engine::Transform* card, const std::string& label, float y) {
    RectTransform* text = Layout::UiObject(label, card, {-90, y}, {300, 70});
    Layout::AddText(*text, 34, TextAnchor::MiddleLeft, label, Layout::kInk);
    return Layout::AddSwitch(card, label + "Btn", {170, y});
}

void BuildSetting() {
    constexpr Vector2 kCard{600, 880};
    const GameVariables vars = GameVariables::Get();
    const Layout::Panel layout = Layout::Build("Setting", kCard, "SETTINGS");
    // Buttons first: the controller binds close and restart when it is created.
    engine::Button* close = Layout::AddCloseButton(*layout.card);
    engine::Button* musicBtn = SettingRow(layout.card, "MUSIC", 250);
    engine::Button* soundBtn = SettingRow(layout.card, "SOUND", 140);
    engine::Button* vibrateBtn = SettingRow(layout.card, "VIBRATION", 30);
    engine::Button* retry =
        Layout::AddButton(layout.card, "ReTryBtn", {0, -110}, {360, 100}, "RESTART", Layout::kOrange);
    engine::Button* terms =
        Layout::AddButton(layout.card, "TermOfUseBtn", {0, -250}, {360, 70}, "Terms of use", Layout::kGrey);
    engine::Button* privacy = Layout::AddButton(layout.card, "PrivacyPolicyBtn", {0, -340}, {360, 70},
                                                "Privacy policy", Layout::kGrey);

    auto* panel = layout.root->gameObject().AddComponent<SettingController>();
    panel->closeBtn = close;
    panel->reTryBtn = retry;
    panel->musicBtn = musicBtn;
    panel->soundBtn = soundBtn;
    panel->vibrateBtn = vibrateBtn;
    panel->termOfUseBtn = terms;
    panel->privacyPolicyBtn = privacy;
    panel->isActivePopUpRef = Kelbo::BoolReference(vars.isActivePopUp);
    panel->isDreagItemRef = Kelbo::BoolReference(vars.isDragItem);
    // The file is read again each time the panel is built, and this call is also what allows the
    // address to be opened. The result is empty when the file gives no address.
    panel->legalUrl = LegalLinks::Load();
}

void BuildMergeTut() {
    constexpr Vector2 kCard{640, 820};
    const GameVariables vars = GameVariables::Get();
    const Layout::Panel layout = Layout::Build("MergeTut", kCard, "HOW TO MERGE");
    RectTransform* tip = Layout::UiObject("Tip", layout.card, {0, 265}, {540, 110});
    Layout::AddText(*tip, Layout::kBodyFontSize, TextAnchor::MiddleCenter,
                    "Two equal items that touch merge into the next one. Keep the stack under the red line!",
                    Layout::kInk);
    // The chain, four to a row, each item drawn at its own size against the largest.
    for (int id = 0; id < ItemArt::kItemCount; ++id) {
        // Item 5, for example, lands in row 1, column 1, at (-70, -60) with a size of 86.
        const int row = id / 4, column = id % 4;
        const float size = 56 + 6.0f * static_cast<float>(id);
        const Vector2 at{-210 + 140.0f * static_cast<float>(column), 110 - 170.0f * static_cast<float>(row)};
        ItemPicture(layout.card, id, at, size);
        // The arrow sits halfway to the next item, 70 of the 140 between columns. The last of a
        // row has no neighbour on its right and the last item no successor, so neither gets one.
        if (id + 1 < ItemArt::kItemCount && column < 3) {
            RectTransform* arrow = Layout::UiObject("Arrow", layout.card, at + Vector2{70, 0}, {40, 40});
            Layout::AddText(*arrow, 30, TextAnchor::MiddleCenter, "\u2192", Layout::kPink);
        }
    }
    auto* panel = layout.root->gameObject().AddComponent<MergeTutController>();
    panel->close = Layout::AddCloseButton(*layout.card);
    // The animation goes on the card rather than the root, so it is the card that scales, with
    // OutBack running a little past full size before it settles.
    auto* window = layout.card->gameObject().AddComponent<AnimationScale>();
    window->_hideOnAwake = true;
    window->_showOnAwake = true;
    window->_duration = 0.3f;
    window->_animationEase = engine::Ease::OutBack;
    panel->popUp = window;
    panel->isActivePopUpRef = Kelbo::BoolReference(vars.isActivePopUp);
    panel->isDragItemRef = Kelbo::BoolReference(vars.isDragItem);
}

}  // namespace

// The builders run from the callbacks and not here, so the variables and art are looked up when a
// panel is built. Call this before any of the three scenes is opened.
void RegisterMenuPanelScenes() {
    engine::SceneManager::Register(SceneConst::RecordPanel, [](engine::Scene&) { BuildRecord(); });
    engine::SceneManager::Register(SceneConst::SettingScene, [](engine::Scene&) { BuildSetting(); });
    engine::SceneManager::Register(SceneConst::MergeTut, [](engine::Scene&) { BuildMergeTut(); });
}

}  // namespace Game
