#include "game/scenes/PanelScenes.h"

#include <algorithm>
#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/controllers/GameManager.h"
#include "game/panels/EndGamePanelController.h"
#include "game/panels/RatingController.h"
#include "game/panels/ScreenShotController.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameVariables.h"
#include "game/scenes/PanelArt.h"
#include "game/scenes/SafeAreaLayout.h"
#include "game/scenes/UiBuilder.h"
#include "render/Camera.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Game {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

struct PanelBase {
    engine::GameObject* root;  // carries the canvas: the panel's controller goes here
    RectTransform* card;
};

// A canvas of `order` with a backdrop over the whole screen and a card in the middle of the safe area.
PanelBase BuildBase(int order, Vector2 cardSize, const PanelArt& art) {
    engine::Transform* canvas = Ui::Canvas("Canvas", order);
    RectTransform* backdrop = Ui::Stretched("Backdrop", canvas);
    Ui::AddImage(*backdrop, art.backdrop, /*raycast=*/true)->SetColor(Color(0.2f, 0.1f, 0.15f, 0.55f));
    RectTransform* card = Ui::Centred(
        Ui::Object("Card", SafeAreaLayout::CardFrame(*canvas, cardSize), {0.5f, 0.5f}, {0, 0}, cardSize));
    Ui::AddImage(*card, art.card, true);
    return {&canvas->gameObject(), card};
}

engine::Text* Label(RectTransform* parent, const char* name, Vector2 position, Vector2 size, int fontSize,
                    const std::string& text) {
    RectTransform* rt = Ui::Centred(Ui::Object(name, parent, {0.5f, 1}, position, size));
    engine::Text* label = Ui::AddText(*rt, fontSize, engine::TextAnchor::MiddleCenter);
    label->SetText(text);
    return label;
}

// Frames the container, walls and floor included, in a square view.
engine::Camera* CaptureCamera() {
    auto* go = engine::GameObject::Create("CaptureCamera");
    const float bottom = Layout::kFloorY - Layout::kWallThickness;
    const float halfHeight = (Layout::kLidY - bottom) / 2;
    const float halfWidth = GameManager::kHalfWidth + Layout::kWallThickness;
    go->transform().SetPosition({0, (Layout::kLidY + bottom) / 2, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(std::max(halfHeight, halfWidth) + 0.3f);
    camera->SetBackgroundColor(Color::FromRGBA8(250, 232, 224));
    go->SetActive(false);  // renders only when the panel captures
    return camera;
}

void BuildGameOver() {
    const PanelArt& art = *PanelArt::Get();
    const GameVariables vars = GameVariables::Get();
    const PanelBase base = BuildBase(PanelOrder::kGameOver, {600, 900}, art);
    RectTransform* card = base.card;
    Label(card, "Title", {0, -70}, {560, 80}, 56, "GAME OVER");

    RectTransform* frame = Ui::Centred(Ui::Object("Frame", card, {0.5f, 1}, {0, -360}, {480, 480}));
    Ui::AddImage(*frame, art.frame);
    RectTransform* pictureRt = Ui::Centred(Ui::Object("Picture", frame, {0.5f, 0.5f}, {0, 0}, {460, 460}));
    engine::Image* picture = Ui::AddImage(*pictureRt, nullptr);

    Label(card, "ScoreLabel", {0, -640}, {400, 40}, 28, "SCORE");
    engine::Text* score = Label(card, "Score", {0, -700}, {540, 80}, 64, "0");

    RectTransform* replayRt = Ui::Centred(Ui::Object("Replay", card, {0.5f, 0}, {0, 90}, {320, 104}));
    engine::Button* replay = Ui::AddButton(*replayRt, art.wideButton);
    RectTransform* replayIcon = Ui::Centred(Ui::Object("Icon", replayRt, {0, 0.5f}, {62, 0}, {86, 86}));
    Ui::AddImage(*replayIcon, art.replay);
    RectTransform* replayText = Ui::Centred(Ui::Object("Label", replayRt, {0.5f, 0.5f}, {36, 0}, {200, 80}));
    Ui::AddText(*replayText, 40, engine::TextAnchor::MiddleCenter)->SetText("REPLAY");

    engine::GameObject* root = base.root;
    auto* capture = root->AddComponent<ScreenShotController>();
    capture->captureCamera = CaptureCamera();
    capture->image = picture;
    auto* panel = root->AddComponent<EndGamePanelController>();
    panel->texts = {score};
    panel->rePlayBtn = replay;
    panel->screenShotController = capture;
    panel->isRatingRef = Kelbo::BoolReference(vars.isRating);
    panel->gameOverCount = Kelbo::IntReference(vars.round);
}

void BuildRating() {
    const PanelArt& art = *PanelArt::Get();
    const GameVariables vars = GameVariables::Get();
    const PanelBase base = BuildBase(PanelOrder::kRating, {600, 560}, art);
    RectTransform* card = base.card;
    Label(card, "Title", {0, -80}, {560, 70}, 48, "ENJOYING PIBO?");
    Label(card, "Ask", {0, -150}, {560, 50}, 28, "Tap a star to rate the game");

    auto* panel = base.root->AddComponent<RatingController>();
    panel->starRate = art.starOn;
    panel->starUnRate = art.starOff;
    panel->isRating = Kelbo::BoolReference(vars.isRating);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        RectTransform* star = Ui::Centred(Ui::Object(
            name.c_str(), card, {0.5f, 1}, {-208.0f + 104.0f * static_cast<float>(i), -270}, {96, 96}));
        engine::Button* button = Ui::AddButton(*star, art.starOff);
        panel->imageRate.emplace_back(star->gameObject().GetComponent<engine::Image>());
        engine::Handle<RatingController> rating(panel);
        button->onClick.AddListener(panel, [rating, stars = i + 1] {
            if (auto* r = rating.Get()) r->Rate(stars);
        });
    }
    auto wide = [&](const char* name, const char* text) {
        RectTransform* rt = Ui::Centred(Ui::Object(name, card, {0.5f, 0}, {0, 90}, {320, 104}));
        engine::Button* button = Ui::AddButton(*rt, art.wideButton);
        RectTransform* label = Ui::Centred(Ui::Object("Label", rt, {0.5f, 0.5f}, {0, 0}, {300, 80}));
        Ui::AddText(*label, 40, engine::TextAnchor::MiddleCenter)->SetText(text);
        return button;
    };
    panel->later = wide("Later", "LATER");
    engine::Button* submit = wide("Submit", "SUBMIT");
    submit->gameObject().SetActive(false);  // shown once a star is chosen
    panel->submit = submit;
}

}  // namespace

void RegisterGameOverScene() {
    engine::SceneManager::Register(SceneConst::GameOver, [](engine::Scene&) { BuildGameOver(); });
}

void RegisterRatingScene() {
    engine::SceneManager::Register(SceneConst::RatingScene, [](engine::Scene&) { BuildRating(); });
}

}  // namespace Game
