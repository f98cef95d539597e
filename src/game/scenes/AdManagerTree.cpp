/*
 * Builds the ad manager's object tree once: a root carrying the manager, a child for each of two
 * ad networks, and below those an object for each ad format. EnsureAdManager fetches the shared
 * game variables, has BuildAdmob and BuildAppLovin create and wire the formats, applies the
 * settings file, and activates the root last. The file is optional: without it the banners keep
 * their default positions and the remaining wiring is the same.
 */
#include "game/scenes/AdManagerTree.h"

#include <string>

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/scenes/GameVariables.h"
#include "kelbo/ads/AdSettings.h"
#include "kelbo/ads/AdvertiserAdmob.h"
#include "kelbo/ads/AdvertiserAppLovin.h"
#include "kelbo/ads/KelboAdManager.h"
#include "kelbo/ads/admob/AdmobAdAppOpen.h"
#include "kelbo/ads/admob/AdmobAdBanner.h"
#include "kelbo/ads/admob/AdmobAdCollapsibleBanner.h"
#include "kelbo/ads/admob/AdmobAdInterstitial.h"
#include "kelbo/ads/admob/AdmobAdRewardedVideo.h"
#include "kelbo/ads/max/AppLovinAdAppOpen.h"
#include "kelbo/ads/max/AppLovinAdBanner.h"
#include "kelbo/ads/max/AppLovinAdInterstitial.h"
#include "kelbo/ads/max/AppLovinAdMREC.h"
#include "kelbo/ads/max/AppLovinAdRewardedVideo.h"

namespace Game {

namespace {

using engine::GameObject;

// An ad object on its own child of the network entry, reporting on the game's result events.
template <class T>
T* AddAd(Kelbo::TAdvertiser& entry, const char* name, const GameVariables& vars) {
    T* ad = GameObject::Create(name, &entry.transform())->AddComponent<T>();
    ad->adDisabled = Kelbo::BoolReference(vars.adDisabled);
    ad->eventLoadResult = vars.adLoadResult;
    ad->eventShowResult = vars.adShowResult;
    ad->eventPaidResult = vars.adPaidResult;
    // Decided at compile time, because the reward event belongs to the rewarded formats; with a
    // plain if, the other types would have to have that member too.
    if constexpr (std::is_base_of_v<Kelbo::TAdRewardedVideo, T>)
        ad->eventReceivedRewardResult = vars.adRewardResult;
    return ad;
}

// The file's position is converted to the enum type of the ad being placed, which the compiler
// takes from the fallback. A format without a position gets the fallback back.
template <class TPosition>
TPosition Anchor(const Kelbo::AdFormatSettings& format, TPosition fallback) {
    return format.position ? static_cast<TPosition>(*format.position) : fallback;
}

void BuildAdmob(Kelbo::AdvertiserAdmob& entry, const GameVariables& vars, const Kelbo::AdSettings* settings) {
    entry.appOpen = AddAd<Kelbo::AdmobAdAppOpen>(entry, "AdmobAdAppOpen", vars);
    entry.interstitial = AddAd<Kelbo::AdmobAdInterstitial>(entry, "AdmobAdInterstitial", vars);
    entry.rewardedVideo = AddAd<Kelbo::AdmobAdRewardedVideo>(entry, "AdmobAdRewardedVideo", vars);
    auto* banner = AddAd<Kelbo::AdmobAdBanner>(entry, "AdmobAdBanner", vars);
    auto* collapsible = AddAd<Kelbo::AdmobAdCollapsibleBanner>(entry, "AdmobAdCollapsibleBanner", vars);
    banner->bannerSize = Kelbo::Vector2Reference(vars.bannerSize);
    collapsible->bannerSize = Kelbo::Vector2Reference(vars.bannerSize);
    if (settings) {
        // The ad's current position is the fallback, so a format the file leaves open stays where
        // it was.
        banner->position = Anchor(settings->banner, banner->position);
        collapsible->position = Anchor(settings->collapsibleBanner, collapsible->position);
    }
    entry.banner = banner;
    entry.collapsibleBanner = collapsible;
}

void BuildAppLovin(Kelbo::AdvertiserAppLovin& entry, const GameVariables& vars,
                   const Kelbo::AdSettings* settings) {
    entry.appOpen = AddAd<Kelbo::AppLovinAdAppOpen>(entry, "AppLovinAdAppOpen", vars);
    entry.interstitial = AddAd<Kelbo::AppLovinAdInterstitial>(entry, "AppLovinAdInterstitial", vars);
    entry.rewardedVideo = AddAd<Kelbo::AppLovinAdRewardedVideo>(entry, "AppLovinAdRewardedVideo", vars);
    auto* banner = AddAd<Kelbo::AppLovinAdBanner>(entry, "AppLovinAdBanner", vars);
    auto* mrec = AddAd<Kelbo::AppLovinAdMREC>(entry, "AppLovinAdMREC", vars);
    // The shared size goes to the banner alone; the MREC takes only a position.
    banner->bannerSize = Kelbo::Vector2Reference(vars.bannerSize);
    if (settings) {
        banner->position = Anchor(settings->banner, banner->position);
        mrec->position = Anchor(settings->mrec, mrec->position);
    }
    entry.banner = banner;
    entry.MRec = mrec;
}

}  // namespace

void EnsureAdManager() {
    // Makes repeated calls harmless: once an instance exists, nothing is built again.
    if (Kelbo::KelboAdManager::HasInstance()) return;
    const GameVariables vars = GameVariables::Get();
    auto* root = GameObject::Create("KelboAdManager");
    root->SetActive(false);  // wired before it starts
    auto* manager = root->AddComponent<Kelbo::KelboAdManager>();
    auto* admob = GameObject::Create("Admob", &root->transform())->AddComponent<Kelbo::AdvertiserAdmob>();
    auto* applovin =
        GameObject::Create("AppLovin", &root->transform())->AddComponent<Kelbo::AdvertiserAppLovin>();
    const std::string path = engine::Application::assetsPath() + "/" + Kelbo::AdSettings::FileName;
    const auto settings = Kelbo::AdSettings::LoadFile(path);
    // The builders get a plain pointer into the local settings, null when none were loaded. It is
    // valid only until this function returns, so they must not keep it.
    BuildAdmob(*admob, vars, settings ? &*settings : nullptr);
    BuildAppLovin(*applovin, vars, settings ? &*settings : nullptr);
    // Comes after both builds, so that the networks already have their ad objects when the
    // settings are applied.
    if (settings) settings->ApplyTo(*manager, {admob, applovin});
    // The interstitials' block duration is a shared variable, so that remote configuration can tune it.
    if (manager->interstitial)
        vars.interBlockDuration->Value(manager->interstitial->refBlockDuration.Value());
    // Follows the copy above on purpose. An interstitial already bound to the shared variable
    // would only read that variable back, and the duration it was configured with would be lost.
    // From here on both networks follow the one variable.
    for (Kelbo::TAdInter* inter : {admob->interstitial.Get(), applovin->interstitial.Get()})
        inter->refBlockDuration = Kelbo::FloatReference(vars.interBlockDuration);
    // Keeps the whole tree alive across scene changes, as the children go with their root.
    engine::SceneManager::DontDestroyOnLoad(root);
    // The components begin their work here, with references, positions and settings all in place.
    root->SetActive(true);
}

}  // namespace Game
