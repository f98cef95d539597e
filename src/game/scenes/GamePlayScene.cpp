/*
 * Builds the play scene from code and registers it together with the job that prepares its art and
 * sounds. The item assets come first, because later steps look pictures and templates up in
 * Resources; then come the world, the heads-up display and the controllers. Small structs carry
 * the created pieces to the end, where the game manager receives pointers to them. Round state is
 * shared through variables and events rather than copied between components. Colliders, glass and
 * camera framing derive from the same layout constants, so a change there moves them together.
 */
#include "game/scenes/GamePlayScene.h"

#include <algorithm>

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "game/audios/AudioAssets.h"
#include "game/const/SceneConst.h"
#include "game/controllers/CountDownTimeInterLoop.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/ParticleController.h"
#include "game/controllers/SpawnItemController.h"
#include "game/controllers/ToolController.h"
#include "game/datas/DataController.h"
#include "game/items/ItemBase.h"
#include "game/panels/UiController.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/GameVariables.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/ItemAssets.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/MascotArt.h"
#include "game/scenes/MascotTemplates.h"
#include "game/scenes/PersistentServices.h"
#include "game/scenes/ToolObjects.h"
#include "physics/BoxCollider2D.h"
#include "physics/Physics2D.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "ui/Image.h"

namespace Game {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kInnerWidth = 2 * GameManager::kHalfWidth;
constexpr float kContainerHeight = Layout::kLidY - Layout::kFloorY;
// Half the width the camera must show: the inner half width, one wall of 0.5 and a margin of 0.15.
constexpr float kFramedHalfWidth = GameManager::kHalfWidth + Layout::kWallThickness + 0.15f;
constexpr float kGlassAboveLid = 0.2f;  // the glass's inside ends a little above the lid

// Sorting orders of the world, back to front.
constexpr int kBackgroundOrder = -20;
constexpr int kContainerOrder = -10;
constexpr int kLineOrder = 5;

engine::SpriteRenderer* AddSprite(GameObject& go, std::shared_ptr<engine::Sprite> sprite, int order) {
    auto* r = go.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingOrder(order);
    return r;
}

// The centre is local to the parent. No rigid body is added, so the collider is static and items
// cannot push it.
GameObject* StaticBox(const char* name, Transform* parent, Vector2 center, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(center);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
}

engine::Camera* BuildCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    const float size = Layout::CameraSizeFor(camera->aspect());
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(Color::FromRGBA8(250, 232, 224));
    auto* background = GameObject::Create("Background", &go->transform());
    // Local z 10 under a camera at z -10 puts the background at world z 0, and as a child it
    // follows the camera.
    background->transform().SetLocalPosition({0, 0, 10});
    // The background is twice as tall as wide: wide enough to fill the view both ways.
    const float viewWidth = 2 * size * camera->aspect(), viewHeight = 2 * size;
    // Half height 9.6 at aspect 0.5625 gives a view of 10.8 x 19.2: the width wins over 9.6, and
    // the picture becomes 11.2 wide and 22.4 tall. Below an aspect of 0.5 half the view's height
    // is the larger and decides. The extra 0.4 keeps the edges out of sight.
    AddSprite(*background, Art::Background(std::max(viewWidth, viewHeight / 2) + 0.4f), kBackgroundOrder);
    return camera;
}

struct Container {
    GameObject* lid;
    engine::SpriteRenderer* warning;
};

// The glass drawn over the colliders' own faces: its rim is the walls' thickness, outside the inner faces of
// the walls and below the floor's top, so items rest against what is drawn.
void DrawGlass(Transform* parent, const engine::BoxCollider2D& left, const engine::BoxCollider2D& right,
               const engine::BoxCollider2D& floor) {
    // The boxes and the glass share one parent, so local positions can be combined without
    // conversion. The left wall's width serves as the rim on every side, which relies on both
    // walls being equally thick.
    const float rim = left.size().x;
    const float innerLeft = left.transform().localPosition().x + left.size().x / 2;
    const float innerRight = right.transform().localPosition().x - right.size().x / 2;
    const float floorTop = floor.transform().localPosition().y + floor.size().y / 2;
    const float innerTop = Layout::kLidY + kGlassAboveLid;
    // With the floor's top at -6.9 and the inside ending at 4.45, the inner height is 11.35; a rim
    // of 0.5 at both ends makes 12.35. The object's centre lies at y -1.225, halfway up the
    // inside.
    const float width = innerRight - innerLeft + 2 * rim, height = innerTop - floorTop + 2 * rim;
    auto* glass = GameObject::Create("Glass", parent);
    glass->transform().SetLocalPosition({(innerLeft + innerRight) / 2, (floorTop + innerTop) / 2, 0});
    AddSprite(*glass, Art::Container(width, height, rim), kContainerOrder);
}

Container BuildContainer() {
    auto* root = GameObject::Create("Container");
    // Half a thickness further out than the inner half width, so each wall's inner face lies
    // exactly at kHalfWidth.
    const float wallX = GameManager::kHalfWidth + Layout::kWallThickness / 2;
    const float midY = (Layout::kLidY + Layout::kFloorY) / 2;
    // The box is 1 unit high and centred half a unit below kFloorY, which puts its top at kFloorY.
    // It reaches 1 unit past each inner face, beyond the 0.5 of wall, so the corners have no gap.
    GameObject* floor =
        StaticBox("Floor", &root->transform(), {0, Layout::kFloorY - 0.5f}, {kInnerWidth + 2, 1.0f});
    // The walls go 3 units past the lid's centre and the floor's top, from y -9.9 to 7.25, so
    // items are still held sideways above the lid.
    GameObject* left = StaticBox("WallLeft", &root->transform(), {-wallX, midY},
                                 {Layout::kWallThickness, kContainerHeight + 6});
    GameObject* right = StaticBox("WallRight", &root->transform(), {wallX, midY},
                                  {Layout::kWallThickness, kContainerHeight + 6});
    DrawGlass(&root->transform(), *left->GetComponent<engine::BoxCollider2D>(),
              *right->GetComponent<engine::BoxCollider2D>(), *floor->GetComponent<engine::BoxCollider2D>());
    // Spans y 4.15 to 4.35, just above the danger line's trigger, which ends at 4.05. The lid is
    // returned because the game manager needs to hold it.
    GameObject* lid = StaticBox("Lid", &root->transform(), {0, Layout::kLidY}, {kInnerWidth, 0.2f});

    auto* danger = GameObject::Create("DangerLine", &root->transform());
    danger->SetTag("Finish");
    danger->transform().SetLocalPosition({0, Layout::kDangerY, 0});
    auto* trigger = danger->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({kInnerWidth, 0.1f});
    // A trigger reports overlaps without blocking, so items can cross the line and pile up past
    // it.
    trigger->SetIsTrigger(true);
    AddSprite(*danger, Art::DangerLine(kInnerWidth), kLineOrder);

    auto* warningGo = GameObject::Create("Warning", &root->transform());
    warningGo->transform().SetLocalPosition({0, Layout::kDangerY, 0});
    // The item art must be in Resources by now, one reason why the item assets are registered
    // before the container is built. One sorting order above the line, 6 against 5, the warning is
    // drawn over it.
    auto* warning = AddSprite(*warningGo, ItemArt::Find()->warningLine, kLineOrder + 1);
    warningGo->SetActive(false);
    return {lid, warning};
}

// The hand is null when the template has no child named "Hand"; the body is looked up on the
// template's root.
struct Mascot {
    engine::SpriteRenderer* body;
    engine::SpriteRenderer* hand;
};

Mascot BuildMascot(Transform* parent) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(MascotTemplates::MascotPath);
    GameObject* pibo = engine::Instantiate(*prefab, parent);
    pibo->transform().SetLocalPosition({0, GameManager::kMascotHeight, 0});
    auto* hand = pibo->transform().Find("Hand");
    return {pibo->GetComponent<engine::SpriteRenderer>(),
            hand ? hand->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr};
}

void BuildGamePlay() {
    engine::Physics2D::Install();
    ItemTemplates::SetLayerCollisions();
    const GameVariables vars = GameVariables::Get();
    // On failure the builder returns before it creates the camera, the container or the managers,
    // so nothing runs half wired while the application quits.
    if (!ItemAssets::Register(vars.isFinishGame)) {
        // The reason, naming the file and the value, is logged already; nothing can be played without items.
        engine::Log::Error("GamePlay: the scene cannot be built without its item settings; quitting");
        engine::Application::Quit();
        return;
    }
    AudioAssets::Register();

    EnsurePersistentServices();

    engine::Camera* camera = BuildCamera();
    Container container = BuildContainer();
    auto* poolGo = GameObject::Create("ItemPool");
    Mascot mascot = BuildMascot(nullptr);
    HudObjects hud = HudBuilder::Build(vars.isActivePopUp);

    auto* managers = GameObject::Create("GameManager");
    auto* data = managers->AddComponent<DataController>();
    data->scoreText = hud.score;
    auto* spawner = managers->AddComponent<SpawnItemController>();
    spawner->itemFr = ItemAssets::ItemTemplates();
    spawner->sprites = ItemAssets::PreviewSprites();
    spawner->SetItemPool(&poolGo->transform());
    spawner->warning = container.warning;
    spawner->nextItemSp = hud.next;
    hud.next->SetEnabled(false);  // nothing to preview before the first draw
    auto* particles = managers->AddComponent<ParticleController>();
    particles->par = ItemAssets::ParticleTemplates();

    auto* gm = managers->AddComponent<GameManager>();
    gm->mainCamera = camera;
    gm->topColider = container.lid;
    gm->particleController = particles;
    gm->dataController = data;
    gm->spawnItemController = spawner;
    gm->uiController = hud.ui;
    // References wrap the shared variables themselves. The heads-up display was built with the
    // same isActivePopUp variable, so both sides work on one value.
    gm->isActivePopUpRef = Kelbo::BoolReference(vars.isActivePopUp);
    gm->isDragItemRef = Kelbo::BoolReference(vars.isDragItem);
    gm->isFinishGameRef = Kelbo::BoolReference(vars.isFinishGame);
    gm->pibo = mascot.body;
    gm->piboHand = mascot.hand;
    // Without mascot art the two drop sprites keep their defaults, and the scene is still built.
    if (const MascotArt* art = MascotArt::Find()) {
        gm->piboDropItemSp = art->dropBody;
        gm->piboHandSp = art->dropHand;
    }
    gm->currentRoundRef = Kelbo::IntReference(vars.currentRound);
    gm->roundRef = Kelbo::IntReference(vars.round);
    gm->durationRef = Kelbo::IntReference(vars.duration);
    gm->scoreRef = Kelbo::IntReference(vars.score);
    gm->maxItemRef = Kelbo::IntReference(vars.maxItem);
    gm->powerRef = Kelbo::StringReference(vars.power);
    gm->roundStartEvent = vars.roundStart;
    gm->roundFinishEvent = vars.roundFinish;

    // The tools need the pool and the camera, and the heads-up display was built before any tool
    // controller existed. Its tool wiring is therefore a separate last step.
    const ToolObjects tools = ToolObjects::Build(vars, &poolGo->transform(), camera);
    gm->toolController = tools.toolController;
    gm->countDownTimeInter = tools.countdown;
    HudBuilder::WireTools(hud, *tools.toolController);
}

}  // namespace

// Half height times aspect is half the visible width, so showing a half width w takes w / aspect.
// If w were 6, an aspect of 0.5 would need 12, while 0.75 would need only 8 and kCameraSize would
// win. An aspect of zero or less falls back to kCameraSize and avoids the division.
float Layout::CameraSizeFor(float aspect) {
    return aspect > 0 ? std::max(kCameraSize, kFramedHalfWidth / aspect) : kCameraSize;
}

// Both calls use the same scene name, which ties the preload job to this builder.
void RegisterGamePlayScene() {
    engine::SceneManager::Register(SceneConst::GamePlayScene, [](engine::Scene&) { BuildGamePlay(); });
    engine::SceneManager::SetPreload(SceneConst::GamePlayScene, GameAssets::Job());
}

}  // namespace Game
