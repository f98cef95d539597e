/*
 * Runs a flash as a chain of two alpha tweens: PlayFlash starts the fade in, its completion starts
 * FadeOut, and that one's completion runs Finish. Each stage passes the caller's callbacks on to
 * the next, so the component stores nothing about a running flash. The tween callbacks test a
 * handle to the overlay first, so the chain ends when the overlay is destroyed halfway. Setup
 * builds the overlay on demand and subscribes a static handler that moves its canvas to the main
 * camera after scene loads.
 */
#include "wuxlib/flashscene/FlashScene.h"
#include "wuxlib/common/HostedTemplate.h"

#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "render/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "wuxlib/actionlib/TweenManager.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/LoadSource.h"
#include "wuxlib/common/Master.h"
#include "wuxlib/loadscene/LoadSceneManager.h"
#include "wuxlib/loadscene/LoadSceneSettings.h"

namespace WUXLib {

FlashScene* FlashScene::Instance() {
    Setup();
    return _instance.Get();
}

void FlashScene::Setup() {
    // The handle reads null once its overlay is destroyed, so the next Instance() builds a new
    // one.
    if (_instance.Get()) return;
    FlashScene* flash = InstantiateHostedTemplate<FlashScene>(
        TemplatePath, "carrying a FlashScene: made a bare overlay", &BareCanvasWith<FlashScene>);
    _instance = flash;
    auto* canvas = flash->GetComponent<engine::Canvas>();
    const auto* setting = LoadSource::LoadObject<LoadSceneSettings>(LoadSceneSettings::AssetName);
    if (canvas && setting) setting->ApplyTo(*canvas);
    if (engine::Image* img = flash->image.Get()) {
        img->gameObject().SetActive(false);
        Master::ChangeAlpha(*img, 0);
    }
    // Once per run: the handler reaches whichever overlay is alive.
    const Callback<const std::string&> handler(&FlashScene::PointCanvasAtMainCamera);
    // Setup can run again after an overlay was destroyed; without this test the handler would then
    // run twice per loaded scene.
    if (!LoadSceneManager::OnLoadSceneDone.Contains(handler)) LoadSceneManager::OnLoadSceneDone += handler;
}

void FlashScene::PointCanvasAtMainCamera(const std::string& /*sceneName*/) {
    FlashScene* flash = _instance.Get();
    if (!flash) return;
    if (auto* canvas = flash->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
}

// With time = 0.5, onFadeIn comes after about 0.5 seconds and onComplete after about 1.
void FlashScene::PlayFlash(float time, Callback<> onFadeIn, Callback<> onComplete) {
    engine::Image* img = image.Get();
    if (!img) return;
    img->gameObject().SetActive(true);
    TweenManager* tweens = TweenManager::Instance();
    // On this path both callbacks run before PlayFlash returns, whatever `time` is.
    if (!tweens) {
        onFadeIn();
        Finish(onComplete);
        return;
    }
    engine::Handle<FlashScene> self(this);
    tweens->TweenChangeAlphaImage(*img, 0, 1, time)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self, time, onFadeIn, onComplete] {
            // Called before the overlay is tested, so the caller's change of content happens even
            // when the overlay is gone.
            onFadeIn();
            if (self) self->FadeOut(time, onComplete);
        });
}

void FlashScene::FadeOut(float time, Callback<> onComplete) {
    engine::Image* img = image.Get();
    TweenManager* tweens = TweenManager::Instance();
    if (!img || !tweens) {
        Finish(onComplete);
        return;
    }
    engine::Handle<FlashScene> self(this);
    tweens->TweenChangeAlphaImage(*img, 1, 0, time)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self, onComplete] {
            if (self) self->Finish(onComplete);
        });
}

void FlashScene::Finish(const Callback<>& onComplete) {
    // The caller's own callback comes before the shared event, and the image is hidden only after
    // both.
    onComplete();
    OnLoadComplete.InvokeEach("OnLoadComplete");
    if (engine::Image* img = image.Get()) img->gameObject().SetActive(false);
}

}  // namespace WUXLib
