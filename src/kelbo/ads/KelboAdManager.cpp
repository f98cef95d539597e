#include "kelbo/ads/KelboAdManager.h"

#include "core/GameObject.h"
#include "core/Log.h"

namespace Kelbo {

namespace {

// Stand-ins for formats without an ad object: never ready, so a full-screen Show reports Unavailable at
// once and a view shows nothing.
template <class TFormat>
class AbsentFullScreenAd final : public TFormat {
public:
    AdvertiserType _advertiserType() const override { return AdvertiserType::None; }
    void Load() override {}

protected:
    bool HasLoadedAd() const override { return false; }
    void PresentAd() override {}
};

template <class TFormat>
class AbsentViewAd final : public TFormat {
public:
    AdvertiserType _advertiserType() const override { return AdvertiserType::None; }
    void Load() override {}
    bool IsReady() const override { return false; }

protected:
    void DisplayView() override {}
    void HideView() override {}
};

template <class TStandIn, class TFormat>
void FillIfAbsent(engine::GameObject& host, engine::Handle<TFormat>& field, const char* what, bool required) {
    if (field) return;
    if (required)
        engine::Log::Error(std::string("KelboAdManager: no ad object for ") + what +
                           "; it reports Unavailable");
    field = host.AddComponent<TStandIn>();
}

}  // namespace

void KelboAdManager::Initialize() {
    // A later copy of the singleton is on its way out; it must not start the networks a second time.
    if (_initialized || TryGetInstance() != this) return;
    _initialized = true;
    WireLists();
    FillAbsentFormats();

    std::vector<TAdvertiser*> chain;
    for (auto& entry : advertisers)
        if (TAdvertiser* a = entry.Get()) chain.push_back(a);
    for (size_t i = 0; i < chain.size(); ++i) {
        if (i + 1 < chain.size())
            chain[i]->actionInitCompleted += WUXLib::Callback<>(chain[i + 1], &TAdvertiser::Init);
        else
            chain[i]->actionInitCompleted += WUXLib::Callback<>(this, &KelboAdManager::InitComplete);
    }
    // No network at all counts as every network started, so that nothing waits for ads.
    if (chain.empty())
        InitComplete();
    else
        chain.front()->Init();
}

void KelboAdManager::WireLists() {
    // Every full-screen ad takes the banner and the MREC off the screen while it is up, offers them again
    // when it goes, and blocks the app-open and the interstitial ad, each for its own duration.
    for (TAdFullScreen* shown :
         {static_cast<TAdFullScreen*>(appOpen.Get()), static_cast<TAdFullScreen*>(interstitial.Get()),
          static_cast<TAdFullScreen*>(rewardedVideo.Get())}) {
        if (!shown) continue;
        for (TControllableAd* view :
             {static_cast<TControllableAd*>(banner.Get()), static_cast<TControllableAd*>(MRec.Get())}) {
            if (!view) continue;
            shown->HideListOnShow.push_back(view);
            shown->ShowAgainListOnHide.push_back(view);
        }
        for (TAd* blocked : {static_cast<TAd*>(appOpen.Get()), static_cast<TAd*>(interstitial.Get())})
            if (blocked) shown->BlockListOnShow.push_back(blocked);
    }
    // The collapsible banner blocks only itself and stays clear of full-screen ads.
    if (TAdBanner* collapsible = collapsibleBanner.Get()) collapsible->BlockListOnShow.push_back(collapsible);
}

void KelboAdManager::FillAbsentFormats() {
    engine::GameObject& host = gameObject();
    FillIfAbsent<AbsentFullScreenAd<TAdAppOpen>>(host, appOpen, "app_open", true);
    FillIfAbsent<AbsentFullScreenAd<TAdInter>>(host, interstitial, "inter", true);
    FillIfAbsent<AbsentViewAd<TAdBanner>>(host, banner, "banner", false);
    FillIfAbsent<AbsentViewAd<TAdBanner>>(host, collapsibleBanner, "collapsible banner", true);
    FillIfAbsent<AbsentViewAd<TAdMREC>>(host, MRec, "mrec", false);
    FillIfAbsent<AbsentFullScreenAd<TAdRewardedVideo>>(host, rewardedVideo, "rewarded", true);
}

void KelboAdManager::InitComplete() {
    if (_adInitialized) return;
    _adInitialized = true;
    if (eventAdInitialized) eventAdInitialized->Raise();
    for (auto& entry : advertisers)
        if (TAdvertiser* a = entry.Get())
            a->InitAds(appOpen.Get(), interstitial.Get(), banner.Get(), collapsibleBanner.Get(), MRec.Get(),
                       rewardedVideo.Get());
}

}  // namespace Kelbo
