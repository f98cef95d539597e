#include "game/scenes/SafeAreaLayout.h"

#include "core/GameObject.h"
#include "game/panels/ShrinkToFit.h"
#include "game/scenes/GameVariables.h"
#include "kelbo/tessary/GameEventListener.h"
#include "kelbo/ui/UISafeArea.h"
#include "ui/RectTransform.h"

namespace Game {

engine::RectTransform* SafeAreaLayout::Fit(engine::Transform& canvasRoot) {
    Kelbo::Vector2Variable* bannerSize = GameVariables::Get().bannerSize;
    auto* go = engine::GameObject::Create<engine::RectTransform>("SafeArea", &canvasRoot);
    auto* rect = static_cast<engine::RectTransform*>(&go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* area = go->AddComponent<Kelbo::UISafeArea>();
    area->bannerTop = false;
    area->bannerBottom = true;
    area->bannerSize = Kelbo::Vector2Reference(bannerSize);
    // Every write of the banner size is heard after it is stored.
    auto* listener = go->AddComponent<Kelbo::GameEventListener>();
    listener->_response.AddPersistentListener(
        WUXLib::Callback<>(area, &Kelbo::UISafeArea::OnBannerSizeChanged));
    listener->_event = bannerSize;
    listener->Register();
    return rect;
}

engine::RectTransform* SafeAreaLayout::CardFrame(engine::Transform& canvasRoot, engine::Vector2 cardSize) {
    engine::RectTransform* safe = Fit(canvasRoot);
    auto* go = engine::GameObject::Create<engine::RectTransform>("CardFrame", safe);
    auto* frame = static_cast<engine::RectTransform*>(&go->transform());
    frame->SetSizeDelta(cardSize + engine::Vector2{2 * kCardMargin, 2 * kCardMargin});
    go->AddComponent<ShrinkToFit>();
    return frame;
}

}  // namespace Game
