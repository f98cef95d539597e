/*
 * Builds the loading scene in one pass and joins its parts with callbacks. BuildInit sets up the
 * services and the camera, draws the pictures once and lends them to the builders of the
 * decoration, the two bars and the lamps. It then creates the loader and the objects that report
 * to it: the scene loading is given the first bar, the app-open gate the second, and the lamps
 * read both through one ProgressGroup. Listeners get their event and response before they
 * register. RegisterInitScene only hands this builder to the scene manager under the scene's name.
 */
#include "game/scenes/InitScene.h"

#include <utility>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/anims/AnimLoadingScene.h"
#include "game/const/SceneConst.h"
#include "game/loading/AdInitLoading.h"
#include "game/loading/AppOpenLoading.h"
#include "game/loading/GameLoader.h"
#include "game/loading/SceneLoading.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/GameVariables.h"
#include "game/scenes/LoadingArt.h"
#include "game/scenes/PersistentServices.h"
#include "game/scenes/UiBuilder.h"
#include "kelbo/ads/AdResultEvents.h"
#include "kelbo/ui/ProgressGroup.h"
#include "kelbo/ui/UIProgressStaticElements.h"
#include "render/Camera.h"
#include "ui/Image.h"

namespace Game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

// A track with a fill that follows the bar's Progress.
Kelbo::Progress* BuildBar(const char* name, Transform* parent, float y, const LoadingArt::Pictures& art) {
    auto* rt = Ui::Object(name, parent, {0.5f, 0.5f}, {0, y}, {480, 40});
    Ui::AddImage(*rt, art.barTrack);
    auto* fillRt = Ui::Object("Fill", rt, {0.5f, 0.5f}, {0, 0}, {480, 40});
    engine::Image* fill = Ui::AddImage(*fillRt, art.barFill);
    // The fill amount set below acts on a Filled image, so the type and the direction come first.
    // The bar then starts empty, at 0.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    auto* progress = rt->gameObject().AddComponent<Kelbo::Progress>();
    // The bar's only link to its picture: a change of value calls SetFillAmount on the fill
    // directly. The callback holds a bare pointer, which suits an image that is a child of the
    // bar's own object.
    progress->onValueChanged.AddPersistentListener(
        WUXLib::Callback<float>(fill, &engine::Image::SetFillAmount));
    return progress;
}

// Four lamps under the bars that light with the mean of both.
void BuildLamps(Transform* parent, Kelbo::Progress* sceneBar, Kelbo::Progress* appOpenBar,
                const LoadingArt::Pictures& art) {
    auto* rt = Ui::Object("Lamps", parent, {0.5f, 0.5f}, {0, -430}, {200, 40});
    rt->gameObject().SetActive(false);  // wired before the group and the lamps subscribe
    auto* group = rt->gameObject().AddComponent<Kelbo::ProgressGroup>();
    group->progresses = {sceneBar, appOpenBar};
    auto* lamps = rt->gameObject().AddComponent<Kelbo::UIProgressStaticElements>();
    for (int i = 0; i < 4; ++i) {
        // Centres the row on its parent: the lamps stand at x = -75, -25, 25 and 75, and are
        // listed from left to right.
        auto* lampRt = Ui::Object("Lamp", rt, {0.5f, 0.5f}, {-75.0f + 50.0f * i, 0}, {32, 32});
        Ui::AddImage(*lampRt, art.lamp);
        lamps->elements.push_back(&lampRt->gameObject());
    }
    lamps->progressGroup = group;
    // Turned on only now that the group has its two bars and the lamps component has its four
    // elements and the group.
    rt->gameObject().SetActive(true);
}

// Takes the pictures by non-const reference because it moves the two frame lists out of them. The
// caller may still use the bar and lamp pictures afterwards, but not those lists.
void BuildDecoration(Transform* root, LoadingArt::Pictures& art) {
    auto* backgroundRt = Ui::Object("Background", root, {0.5f, 0.5f}, {0, 0}, {720, 1440});
    Ui::AddImage(*backgroundRt, Art::Background(10.8f));

    auto* titleHolder = Ui::Object("TitleHolder", root, {0.5f, 0.5f}, {0, 330}, {600, 180});
    auto* titleRt = Ui::Object("Title", titleHolder, {0.5f, 0.5f}, {0, 0}, {600, 180});
    // The position is relative to TitleHolder, which stays at y = 330, so the title starts 600
    // above its resting place and comes to rest at local zero.
    titleRt->SetLocalPosition({0, 600, 0});  // drops into place
    Ui::AddText(*titleRt, 150, engine::TextAnchor::MiddleCenter)->SetText("pibo");

    auto* piboRt = Ui::Object("Pibo", root, {0.5f, 0.5f}, {0, 20}, {240, 240});
    // Created without a sprite, like the dots below: the animation receives both images along with
    // the frames to show in them.
    engine::Image* body = Ui::AddImage(*piboRt, nullptr);
    auto* dotsRt = Ui::Object("Dots", root, {0.5f, 0.5f}, {0, -160}, {120, 40});
    engine::Image* dots = Ui::AddImage(*dotsRt, nullptr);

    auto* anim = root->gameObject().AddComponent<AnimLoadingScene>();
    anim->title = titleRt;
    anim->pibo = piboRt;
    anim->piboAnim1 = body;
    anim->piboAnim2 = dots;
    anim->piboSp1 = std::move(art.mascotBounce);
    anim->piboSp2 = std::move(art.dots);
}

// Order matters in places: the bars must exist before the lamps and the gates that refer to them,
// and the loader before the callbacks that name it.
void BuildInit() {
    EnsurePersistentServices();
    const GameVariables vars = GameVariables::Get();

    auto* cameraGo = GameObject::Create("Main Camera");
    cameraGo->transform().SetPosition({0, 0, -10});
    cameraGo->AddComponent<engine::Camera>()->SetBackgroundColor(Color::FromRGBA8(255, 226, 218));

    Transform* root = Ui::Canvas("LoadingCanvas", 0);
    LoadingArt::Pictures art = LoadingArt::DrawPictures();
    BuildDecoration(root, art);
    // Both bars are kept in local variables because each has two users: the lamps below, and the
    // loading step that moves it.
    Kelbo::Progress* sceneBar = BuildBar("SceneBar", root, -300, art);
    Kelbo::Progress* appOpenBar = BuildBar("AppOpenBar", root, -360, art);
    BuildLamps(root, sceneBar, appOpenBar, art);

    auto* loaderGo = GameObject::Create("GameLoader");
    auto* loader = loaderGo->AddComponent<GameLoader>();
    auto* sceneLoading = loaderGo->AddComponent<SceneLoading>();
    sceneLoading->sceneToLoad = SceneConst::GamePlayScene;
    sceneLoading->progress = sceneBar;
    // The loader hears of progress through five callbacks wired in this function: scene ready,
    // scene showed, local data loaded, ad start tried and app-open ad tried.
    sceneLoading->onSceneReady.AddPersistentListener(WUXLib::Callback<>(loader, &GameLoader::OnSceneReady));
    sceneLoading->onSceneShowed.AddPersistentListener(WUXLib::Callback<>(loader, &GameLoader::OnSceneShowed));
    loader->sceneLoading = sceneLoading;
    auto* dataListener = loaderGo->AddComponent<Kelbo::GameEventListener>();
    // The event must be set before Register, which has no argument to name it. With the response
    // added first too, an event raised right after registration already reaches the loader.
    dataListener->_event = vars.dataLoaded;
    dataListener->_response.AddPersistentListener(WUXLib::Callback<>(loader, &GameLoader::OnLocalDataLoaded));
    dataListener->Register();

    // This gate has no bar, so the lamps and bars show nothing of it; it reports only through
    // eventDoneTry.
    auto* adGate = GameObject::Create("AdInitLoading")->AddComponent<AdInitLoading>();
    adGate->eventDoneTry.AddPersistentListener(WUXLib::Callback<>(loader, &GameLoader::OnDoneTryInitAd));

    auto* appOpenGo = GameObject::Create("AppOpenLoading");
    auto* appOpenGate = appOpenGo->AddComponent<AppOpenLoading>();
    // The gate gets references made from the variables instead of plain values, as the event that
    // says the data is loaded is only being subscribed to further down.
    appOpenGate->refAdDisabled = Kelbo::BoolReference(vars.adDisabled);
    appOpenGate->refSessionCount = Kelbo::IntReference(vars.sessionCount);
    appOpenGate->progress = appOpenBar;
    appOpenGate->eventDoneTry.AddPersistentListener(
        WUXLib::Callback<>(loader, &GameLoader::OnDoneTryAppOpen));
    // A second listener on the dataLoaded event that the loader also hears. The gate and the
    // loader are told separately, so neither should count on the other having been told first.
    auto* appOpenData = appOpenGo->AddComponent<Kelbo::GameEventListener>();
    appOpenData->_event = vars.dataLoaded;
    appOpenData->_response.AddPersistentListener(
        WUXLib::Callback<>(appOpenGate, &AppOpenLoading::OnLocalDataLoaded));
    appOpenData->Register();
    auto* appOpenLoads = appOpenGo->AddComponent<Kelbo::AdResultGameEventListener>();
    appOpenLoads->_event = vars.adLoadResult;
    appOpenLoads->_response.AddPersistentListener(
        WUXLib::Callback<const Kelbo::AdResult&>(appOpenGate, &AppOpenLoading::OnAppOpenLoaded));
    appOpenLoads->Register();
}

}  // namespace

void RegisterInitScene() {
    // Nothing is built here. The lambda ignores the scene it is given, since BuildInit creates its
    // objects without naming one.
    engine::SceneManager::Register(SceneConst::InitScene, [](engine::Scene&) { BuildInit(); });
}

}  // namespace Game
