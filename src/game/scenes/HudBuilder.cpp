#include "game/scenes/HudBuilder.h"

#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "game/anims/AnimScaleLoopBtn.h"
#include "game/anims/AnimationScale.h"
#include "game/anims/PiboAnim.h"
#include "game/controllers/ToolController.h"
#include "game/panels/ButtonCustom.h"
#include "game/panels/CoverCanvas.h"
#include "game/panels/UiController.h"
#include "game/scenes/HudArt.h"
#include "game/scenes/MascotTemplates.h"
#include "game/scenes/SafeAreaLayout.h"
#include "game/scenes/ToolArt.h"
#include "game/scenes/UiBuilder.h"
#include "render/Draw.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Game {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

namespace {

const Color kInk = Color::FromRGBA8(120, 70, 90);
constexpr int kPictureOrder = 20;  // over the items, the effects and the mascot's figures
constexpr int kParticleOrder = 21;
// The tool buttons' centres above the bar's bottom: clear of a banner along the screen's lower edge.
constexpr float kToolRowHeight = 95;
constexpr float kMenuFromRight = 215;  // the menu button's centre from the right edge

AnimationScale* AddScaleAnimation(GameObject& go, float duration, engine::Ease ease) {
    auto* anim = go.AddComponent<AnimationScale>();
    anim->_showOnAwake = false;  // shown by the display when needed
    anim->_duration = duration;
    anim->_animationEase = ease;
    return anim;
}

struct TopStrip {
    engine::Text* score;
    engine::Image* next;
    engine::Button* menu;
};

TopStrip BuildTopStrip(Transform* root, const HudArt& art) {
    // At the scale its attention pulse comes back to.
    auto* menuRt = Ui::Centred(Ui::Object("MenuButton", root, {1, 1}, {-kMenuFromRight, -46}, {76, 76}));
    engine::Button* menu = Ui::AddButton(*menuRt, art.menuButton);
    auto* attention = menuRt->gameObject().AddComponent<AnimScaleLoopBtn>();
    attention->scale = false;
    attention->shake = true;
    attention->value = 1.12f;
    attention->delayTimeShake = 0.15f;
    attention->startScale = menuRt->localScale();

    // The score in the top left corner; the menu button, "NEXT" and the preview along the top right.
    auto* scoreLabel = Ui::Object("ScoreLabel", root, {0, 1}, {20, -4}, {200, 26});
    Ui::AddText(*scoreLabel, 20, engine::TextAnchor::MiddleLeft)->SetText("SCORE");
    auto* scoreRt = Ui::Object("Score", root, {0, 1}, {16, -26}, {HudLayout::kScoreWidth, 64});
    engine::Text* score = Ui::AddText(*scoreRt, HudLayout::kScoreFontSize, engine::TextAnchor::MiddleLeft);
    score->SetText("0");

    auto* nextLabel = Ui::Object("NextLabel", root, {1, 1}, {-100, -30}, {80, 32});
    Ui::AddText(*nextLabel, 22, engine::TextAnchor::MiddleRight)->SetText("NEXT");
    auto* nextRt = Ui::Centred(Ui::Object("NextItem", root, {1, 1}, {-54, -46}, {90, 90}));
    nextRt->SetLocalScale({HudLayout::kPreviewScale, HudLayout::kPreviewScale, 1});
    auto* next = Ui::AddImage(*nextRt, nullptr);
    return {score, next, menu};
}

struct Menu {
    AnimationScale* menu;
    std::array<AnimationScale*, 3> entries;
    std::array<engine::Button*, 3> buttons;  // settings, records, merge tutorial
    engine::Button* close;
};

Menu BuildMenu(const HudArt& art) {
    // On a canvas of its own over the tool bar, so that its dim covers the tool buttons too.
    Transform* root = SafeAreaLayout::Fit(*Ui::Canvas("MenuCanvas", HudLayout::kMenuOrder));
    // Unfolds from the menu button: the whole layer scales about the button's centre.
    auto* layer = GameObject::Create<RectTransform>("Menu", root);
    auto* layerRt = static_cast<RectTransform*>(&layer->transform());
    layerRt->SetAnchorMin({0, 0});
    layerRt->SetAnchorMax({1, 1});
    layerRt->SetSizeDelta({0, 0});
    layerRt->SetPivot({1 - kMenuFromRight / 720.0f, 1 - 46.0f / 1280.0f});
    Menu menu{};
    menu.menu = AddScaleAnimation(*layer, 0.2f, engine::Ease::OutQuad);

    // Touching anywhere around the card folds the menu again. The layer keeps to the safe area; its dim
    // covers the whole screen, as the panels' do.
    RectTransform* backdrop = Ui::Stretched("Backdrop", layerRt);
    backdrop->gameObject().AddComponent<CoverCanvas>();
    Ui::AddImage(*backdrop, art.backdrop, true)->SetColor(Color(0.2f, 0.1f, 0.15f, 0.35f));
    menu.close = backdrop->gameObject().AddComponent<engine::Button>();
    backdrop->gameObject().AddComponent<ButtonCustom>()->button = menu.close;

    auto* card = Ui::Object("Card", layerRt, {1, 1}, {-16, -96}, {300, 380});
    Ui::AddImage(*card, art.menuPanel, true);  // taps on the card stay on the card
    struct Entry {
        const char* name;
        const char* label;
        std::shared_ptr<engine::Sprite> icon;
    };
    const Entry entries[3] = {
        {"SettingEntry", "Settings", art.settings},
        {"RecordEntry", "Records", art.records},
        {"MergeTutEntry", "How to merge", art.mergeTut},
    };
    for (int i = 0; i < 3; ++i) {
        auto* row = Ui::Centred(Ui::Object(entries[i].name, card, {0, 1},
                                           {150, -66 - 118.0f * static_cast<float>(i)}, {276, 104}));
        // The whole row answers, its words as well as its icon; a press tints the icon.
        engine::Button* button = Ui::AddButton(*row, nullptr);
        row->gameObject().GetComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
        auto* icon = Ui::Centred(Ui::Object("Icon", row, {0, 0.5f}, {52, 0}, {96, 96}));
        button->SetTargetGraphic(Ui::AddImage(*icon, entries[i].icon));
        menu.buttons[static_cast<size_t>(i)] = button;
        auto* label = Ui::Object("Label", row, {0, 0.5f}, {110, 0}, {170, 60});
        label->SetPivot({0, 0.5f});
        Ui::AddText(*label, 26, engine::TextAnchor::MiddleLeft)->SetText(entries[i].label);
        menu.entries[static_cast<size_t>(i)] =
            AddScaleAnimation(row->gameObject(), 0.18f, engine::Ease::OutBack);
    }
    return menu;
}

struct Tools {
    engine::Canvas* canvas;
    Transform* bar;
    std::array<engine::Button*, 3> buttons;
    std::array<engine::Text*, 3> amounts;
};

Tools BuildTools(const HudArt& art) {
    // On a canvas of its own, over the tool panel's dim: a second press on the chosen tool cancels it.
    Transform* root = Ui::Canvas("ToolBarCanvas", HudLayout::kToolBarOrder);
    // Placed by the display over a world point under the container; its pivot is its bottom centre.
    auto* bar = Ui::Object("BotItem", root, {0.5f, 0.5f}, {0, 0}, {420, 2 * kToolRowHeight});
    bar->SetPivot({0.5f, 0});
    Tools tools{root->gameObject().GetComponent<engine::Canvas>(), bar, {}, {}};
    const char* names[3] = {"HammerTool", "SwitchTool", "BoomTool"};
    const float restScales[3] = {ToolController::kHammerRestScale, ToolController::kSwitchRestScale,
                                 ToolController::kBoomRestScale};
    const ToolArt& toolArt = ToolArt::Get();
    for (int i = 0; i < 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Shown at the tool controller's rest scale; the chosen one grows.
        auto* rt =
            Ui::Centred(Ui::Object(names[i], bar, {0.5f, 0},
                                   {-140.0f + 140.0f * static_cast<float>(i), kToolRowHeight}, {160, 160}));
        rt->SetLocalScale({restScales[k], restScales[k], 1});
        auto* selected = Ui::Centred(Ui::Object("Selected", rt, {0.5f, 0.5f}, {0, 0}, {180, 180}));
        Ui::AddImage(*selected, art.selectedRing);
        selected->gameObject().SetActive(false);
        tools.buttons[k] = Ui::AddButton(*rt, art.toolButton);
        auto* icon = Ui::Centred(Ui::Object("Icon", rt, {0.5f, 0.5f}, {0, 0}, {132, 132}));
        Ui::AddImage(*icon, toolArt.icons[k]);
        auto* badge = Ui::Centred(Ui::Object("Badge", rt, {1, 1}, {-14, -14}, {64, 64}));
        Ui::AddImage(*badge, art.badge);
        auto* amount = Ui::Centred(Ui::Object("Amount", badge, {0.5f, 0.5f}, {0, 0}, {64, 64}));
        tools.amounts[k] = Ui::AddText(*amount, 34, engine::TextAnchor::MiddleCenter);
        tools.amounts[k]->SetText("0");
    }
    return tools;
}

ParticleSystem* CelebrationParticles(Transform* parent, const char* name, engine::Vector3 at) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    auto* system = go->AddComponent<ParticleSystem>();
    system->SetSortingOrder(kParticleOrder);
    system->main.playOnAwake = false;
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->main.duration = 0.3f;
    return system;
}

std::array<ParticleSystem*, 3> BuildParticles(Transform* root) {
    auto confetti = [](ParticleSystem& s, float side) {
        s.shape = {engine::ParticleSystemShapeType::Cone, 0.3f, 35};
        s.emission.bursts = {{0, 45}};
        s.main.startLifetime = {1.0f, 1.6f};
        s.main.startSpeed = {8.0f, 12.0f};
        s.main.startSize = {0.35f, 0.6f};
        s.main.startRotation = {0, 360};
        s.main.startColorMin = Color::FromRGBA8(255, 120, 150);
        s.main.startColorMax = Color::FromRGBA8(120, 210, 255);
        s.main.gravityModifier = 0.9f;
        s.transform().SetEulerAngles({0, 0, side * 30});  // up and in from a lower corner
        s.colorOverLifetime = {true, Color::white(), Color::white().WithAlpha(0)};
    };
    std::array<ParticleSystem*, 3> systems{};
    systems[0] = CelebrationParticles(root, "ConfettiLeft", {-5.0f, -5.0f, 0});
    confetti(*systems[0], -1);
    systems[1] = CelebrationParticles(root, "ConfettiRight", {5.0f, -5.0f, 0});
    confetti(*systems[1], 1);
    auto sparkle = engine::Texture2D::Create(48, 48);
    engine::Draw::RadialHighlight(*sparkle, {24, 24}, 22, Color(1, 1, 1, 0.6f));
    engine::Draw::Star(*sparkle, {24, 24}, 22, 8, 4, Color::white());
    sparkle->name = "celebration sparkle";
    sparkle->Apply();
    systems[2] = CelebrationParticles(root, "Sparkles", HudLayout::kCelebrationAt);
    systems[2]->texture = sparkle;
    systems[2]->shape = {engine::ParticleSystemShapeType::Circle, 3.2f, 0};
    systems[2]->emission.bursts = {{0, 24}};
    systems[2]->main.startLifetime = {0.5f, 0.9f};
    systems[2]->main.startSpeed = {0.5f, 1.5f};
    systems[2]->main.startSize = {0.3f, 0.6f};
    systems[2]->main.startColorMin = Color::white();
    systems[2]->main.startColorMax = Color::FromRGBA8(255, 225, 110);
    systems[2]->colorOverLifetime = {true, Color::white(), Color::white().WithAlpha(0)};
    return systems;
}

}  // namespace

HudObjects HudBuilder::Build(Kelbo::BoolVariable* isActivePopUp) {
    const HudArt& art = *HudArt::Get();
    Transform* root = Ui::Canvas("Canvas", 0);

    // The tool bar follows a world point under the container; the rest keeps to the safe area.
    TopStrip strip = BuildTopStrip(SafeAreaLayout::Fit(*root), art);
    Menu menu = BuildMenu(art);
    Tools tools = BuildTools(art);

    // The celebration lives in the world, over the container.
    auto* celebration = GameObject::Create("Celebration");
    auto* picture = GameObject::Create("TextEmo", &celebration->transform());
    picture->transform().SetLocalPosition(HudLayout::kCelebrationAt);
    picture->transform().SetLocalScale({0, 0, 0});
    picture->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kPictureOrder);
    AnimationScale* textScale = AddScaleAnimation(*picture, 0.3f, engine::Ease::OutBack);
    std::array<ParticleSystem*, 3> particles = BuildParticles(&celebration->transform());
    PiboAnim* figures = nullptr;
    if (const auto* prefab = engine::Resources::Load<engine::Prefab>(MascotTemplates::CelebrationPath)) {
        GameObject* dancers = engine::Instantiate(*prefab, &celebration->transform());
        dancers->transform().SetLocalPosition(HudLayout::kFiguresAt);
        figures = dancers->GetComponent<PiboAnim>();
    }
    auto* ui = root->gameObject().AddComponent<UiController>();
    ui->settingPanelBtn = menu.buttons[0];
    ui->openRecordBtn = menu.buttons[1];
    ui->mergeTut = menu.buttons[2];
    ui->onSettingBtn = strip.menu;
    ui->offSettingBtn = menu.close;
    for (size_t i = 0; i < 3; ++i) ui->animationScale[i] = menu.entries[i];
    ui->animationScale[UiController::kMenu] = menu.menu;
    ui->textScale = textScale;
    ui->textEmo.assign(art.textEmo.begin(), art.textEmo.end());
    for (ParticleSystem* system : particles) ui->particleSystems.emplace_back(system);
    ui->animationCurve = {true, 0.4f, 1.2f};  // the confetti opens out as it flies
    ui->piboAnim = figures;
    ui->canvas = tools.canvas;
    ui->botItem = tools.bar;
    ui->isActivePopUpRef = Kelbo::BoolReference(isActivePopUp);

    HudObjects hud;
    hud.score = strip.score;
    hud.next = strip.next;
    hud.ui = ui;
    hud.toolButtons = tools.buttons;
    hud.textAmount = tools.amounts;
    return hud;
}

void HudBuilder::WireTools(const HudObjects& hud, ToolController& tools) {
    tools.hammerTool = hud.toolButtons[0];
    tools.switchTool = hud.toolButtons[1];
    tools.boomTool = hud.toolButtons[2];
    for (size_t i = 0; i < hud.textAmount.size(); ++i) tools.textAmount[i] = hud.textAmount[i];
    engine::Handle<ToolController> controller(&tools);
    for (int type = 1; type <= 3; ++type)
        hud.toolButtons[static_cast<size_t>(type - 1)]->onClick.AddListener(&tools, [controller, type] {
            if (auto* c = controller.Get()) c->ChangeCurrency(type);
        });
}

}  // namespace Game
