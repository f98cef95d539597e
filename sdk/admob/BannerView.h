#pragma once
// A banner view of the first network, anchored on the screen. The holder owns it and Destroys it before it
// lets go; each LoadAd asks for an ad to fill it (the view then sends loaded or failed-to-load, and paid for
// its impressions). A new view is shown; Hide and Show switch it.
//
// Threads: every method is a main-thread call except the size and state getters (any thread). Handlers run
// on the network's own thread; hand the work to MainThreadExecutor before touching game state. After
// Destroy no handler of the view is called.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "admob/Control.h"
#include "admob/Types.h"

namespace sdk::admob {

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // Null, with an error line, for a position outside AdPosition.
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdPosition position() const { return position_; }
    float widthInPixels() const { return widthPixels_; }
    float heightInPixels() const { return heightPixels_; }
    bool visible() const;
    bool loaded() const;  // an ad fills the view
    bool destroyed() const;

    void SetLoadedHandler(std::function<void()> handler);
    void SetFailedToLoadHandler(std::function<void(const AdError&)> handler);
    void SetPaidHandler(std::function<void(const AdValue&)> handler);

    BannerView(detail::MadeByNetwork, std::string adUnitId, AdSize size, AdPosition position);

private:
    friend class detail::Network;
    void Notify(const AdEvent& event);  // network thread
    // Any thread. True when an impression is to be paid now: the view is shown and a desktop fill's
    // impression is due (`filled`: one has just arrived). Else, for a hidden view, the impression waits.
    bool TakeImpression(bool filled);

    const std::string adUnitId_;
    const AdSize size_;
    const AdPosition position_;
    const float widthPixels_;
    const float heightPixels_;
    uint64_t strip_ = 0;
    mutable std::mutex mutex_;
    bool visible_ = true;
    bool loaded_ = false;
    bool collapsible_ = false;
    bool destroyed_ = false;
    bool impressionDue_ = false;  // a desktop fill has arrived while the view was hidden
    std::function<void()> onLoaded_;
    std::function<void(const AdError&)> onFailedToLoad_;
    std::function<void(const AdValue&)> onPaid_;
};

}  // namespace sdk::admob
