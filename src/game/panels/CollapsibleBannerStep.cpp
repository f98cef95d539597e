#include "game/panels/CollapsibleBannerStep.h"

#include "core/Log.h"
#include "core/Wait.h"
#include "kelbo/ads/KelboAdManager.h"

namespace Game {

namespace {
constexpr float kReloadSeconds = 3;
}

engine::Routine ShowCollapsibleBannerCoroutine(std::string placement) {
    Kelbo::KelboAdManager* ads = Kelbo::KelboAdManager::TryGetInstance();
    Kelbo::TAdBanner* collapsible = ads ? ads->collapsibleBanner.Get() : nullptr;
    const bool ready = collapsible && collapsible->IsReady();
    engine::Log::Info(std::string("ShowCollapsibleBannerCoroutine ") + (ready ? "True" : "False"));
    if (!ready) co_return;
    collapsible->Show(placement);
    if (Kelbo::TAdBanner* banner = ads->banner.Get()) banner->Load();
    co_await engine::WaitForSecondsRealtime(kReloadSeconds);
    // The manager and its ads live for the whole run, but look them up again after a wait.
    if (Kelbo::KelboAdManager* later = Kelbo::KelboAdManager::TryGetInstance())
        if (Kelbo::TAdBanner* again = later->collapsibleBanner.Get()) again->Load();
}

}  // namespace Game
