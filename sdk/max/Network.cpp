/*
 * Plays the part of an ad network: calls are recorded, checked against per-unit state and answered
 * with AdEvents, either scripted or from the desktop policy. Events travel from Deliver through
 * pending_, which waits for the right frame, to thread_, where Dispatch updates the unit and then
 * invokes the callbacks. mutex_ guards the units, the start-up flags and the ad on screen.
 * Callbacks run with it released, because a handler may call back into Load or IsReady, which lock
 * it.
 */
#include "max/Network.h"

#include "common/Overlay.h"
#include "common/Pump.h"
#include "common/Screen.h"
#include "core/Log.h"
#include "max/Callbacks.h"

namespace sdk::max::detail {

namespace {
// What a desktop impression pays.
AdEvent DesktopRevenue() { return AdEvent::RevenuePaid(0.001, "estimated"); }

bool FullScreen(Format format) {
    return format == Format::AppOpen || format == Format::Interstitial || format == Format::Rewarded;
}

// Call this for full-screen formats only: a view format would fall through to the interstitial
// callbacks. A rewarded ad comes back as its base type, so its reward event has to be reached
// through Callbacks::rewarded.
FullScreenAdCallbacks& FullScreenOf(Format format) {
    switch (format) {
        case Format::AppOpen:
            return Callbacks::appOpen;
        case Format::Rewarded:
            return Callbacks::rewarded;
        default:
            return Callbacks::interstitial;
    }
}

AdViewCallbacks& ViewOf(Format format) {
    return format == Format::MRec ? Callbacks::mrec : Callbacks::banner;
}

// The callbacks that views and full-screen ads share. False for an event of neither.
template <class FormatCallbacks>
bool InvokeLoadAndRevenue(FormatCallbacks& callbacks, const std::string& adUnitId, const AdEvent& event,
                          const AdInfo& info) {
    // FullScreenAdCallbacks and AdViewCallbacks have no common base, so the template relies on
    // both naming these three members alike.
    switch (event.kind) {
        case AdEvent::Kind::Loaded:
            callbacks.loaded.Invoke(adUnitId, info);
            return true;
        case AdEvent::Kind::LoadFailed:
            callbacks.loadFailed.Invoke(adUnitId, event.error);
            return true;
        case AdEvent::Kind::RevenuePaid:
            callbacks.revenuePaid.Invoke(adUnitId, info);
            return true;
        default:
            return false;
    }
}

// The range test relies on TopLeft being the lowest enumerator and BottomRight the highest. It
// matters because a caller can cast any integer to the enum.
bool Known(AdViewPosition position) {
    const int p = static_cast<int>(position);
    return p >= static_cast<int>(AdViewPosition::TopLeft) &&
           p <= static_cast<int>(AdViewPosition::BottomRight);
}
}  // namespace

Network::Network() : AdNetwork("sdk::max network") {}

// While held, repeated calls only set the same flag, so the release starts the network once.
void Network::Initialize() {
    Record(Call::Of("InitializeSdk", Format::Interstitial));
    {
        std::lock_guard lock(mutex_);
        if (initHeld_) {
            initWaiting_ = true;
            return;
        }
    }
    ScheduleStart();
}

// initialized_ is set before the event is invoked, so a handler that loads an ad straight away is
// not refused with NotInitialized.
void Network::ScheduleStart() {
    pending_.After(0, [this] {
        thread_.Post([this] {
            {
                std::lock_guard lock(mutex_);
                initialized_ = true;
            }
            Callbacks::sdkInitialized.Invoke(SdkConfiguration{});
        });
    });
}

bool Network::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// Fail and NoFill both end as LoadFailed and differ only in the error they carry. Without a script
// the result is a fill from the test network.
std::vector<AdEvent> Network::LoadEvents(const std::optional<LoadOutcome>& scripted) const {
    const LoadOutcome outcome = scripted ? *scripted : LoadOutcome::Fill();
    if (outcome.kind != LoadOutcome::Kind::Fill)
        return {AdEvent::LoadFailed(outcome.error.code, outcome.error.message)};
    return {AdEvent::Loaded(outcome.networkName)};
}

// The script is taken only after the start-up check, so a load refused as NotInitialized leaves it
// for the next one. A scripted answer has delay 0 and arrives at the next frame; an unscripted
// fill waits kFillDelay.
void Network::Load(Format format, const std::string& adUnitId) {
    Record(Call::Of("Load", format, adUnitId));
    if (!initialized()) {
        Deliver(format, adUnitId,
                {AdEvent::LoadFailed(ErrorCode::NotInitialized, "The SDK is not initialized")}, 0);
        return;
    }
    auto scripted = TakeLoad(format);
    Deliver(format, adUnitId, LoadEvents(scripted), scripted ? 0.0f : Control::kFillDelay);
}

// Uses find so that a test creates no unit. Views read as not ready even when filled, because
// Dispatch sets the flag for full-screen formats only.
bool Network::IsReady(Format format, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    auto it = units_.find({format, adUnitId});
    return initialized_ && it != units_.end() && it->second.ready;
}

// The decision is made under the lock, and its outcome is delivered after the lock is released. A
// refusal leaves ready as it was, while an accepted show uses the loaded ad up at once, so the
// next show needs another load.
void Network::Show(Format format, const std::string& adUnitId) {
    Record(Call::Of("Show", format, adUnitId));
    std::optional<ErrorInfo> refusal;
    std::optional<std::vector<AdEvent>> scripted;
    {
        std::lock_guard lock(mutex_);
        auto it = units_.find({format, adUnitId});
        if (it == units_.end() || !it->second.ready) {
            refusal = ErrorInfo{ErrorCode::NotReady, "No ad is ready to be shown"};
        } else if (onScreen_ || Overlay::Get().isOpen()) {
            refusal = ErrorInfo{ErrorCode::AlreadyShowing, "Another full-screen ad is showing"};
        } else {
            it->second.ready = false;
            onScreen_ = Key{format, adUnitId};
            lastUnit_[format] = adUnitId;
            scripted = TakeShowLocked(format);
        }
    }
    if (refusal) {
        Deliver(format, adUnitId, {AdEvent::DisplayFailed(refusal->code, refusal->message)}, 0);
        return;
    }
    // A scripted show opens no overlay. Its events must include Hidden or DisplayFailed, or one
    // must be sent later; until then onScreen_ stays set and other ready ads are refused with
    // AlreadyShowing.
    if (scripted) {
        Deliver(format, adUnitId, std::move(*scripted), 0);
        return;
    }
    // The closure runs when the overlay ends. The reward is queued ahead of Hidden, so a rewarded
    // ad's handlers learn of it before the ad is reported closed.
    Overlay::Get().Open(std::string(ToString(format)) + " (sdk::max)", [this, format, adUnitId] {
        std::vector<AdEvent> end;
        if (format == Format::Rewarded) end.push_back(AdEvent::ReceivedReward());
        end.push_back(AdEvent::Hidden());
        Deliver(format, adUnitId, std::move(end), 0);
    });
    Deliver(format, adUnitId, {DesktopRevenue()}, 0);
}

void Network::CreateView(Format format, const std::string& adUnitId, AdViewPosition position) {
    auto call = Call::Of("CreateView", format, adUnitId);
    call.position = position;
    Record(std::move(call));
    if (!Known(position)) {
        engine::Log::Error("sdk::max: a view cannot be made at position " +
                           std::to_string(static_cast<int>(position)));
        return;
    }
    // Strips are sized in pixels, so unit sizes are multiplied by the density: at density 2 an
    // MREC is 600 by 500. A banner takes the full screen width, already in pixels.
    const bool banner = format == Format::Banner;
    const float width = banner ? DesktopScreen::widthPixels() : 300 * DesktopScreen::density();
    const float height =
        banner ? DesktopScreen::AdaptiveBannerHeight(DesktopScreen::widthUnits()) * DesktopScreen::density()
               : 250 * DesktopScreen::density();
    const std::string label = std::string(Overlay::kTitle) + (banner ? "" : " (MREC)");
    // The cast needs Anchor and AdViewPosition to number their positions alike.
    const auto strip = Strips::Get().Add(label, static_cast<Anchor>(position), width, height, false);
    {
        std::lock_guard lock(mutex_);
        Unit& unit = units_[{format, adUnitId}];
        // The old strip goes before the unit is overwritten; afterwards its identifier would be
        // lost and the strip could not be removed.
        Strips::Get().Remove(unit.strip);
        unit = Unit{};
        unit.strip = strip;
        lastUnit_[format] = adUnitId;
    }
    if (!initialized()) {
        Deliver(format, adUnitId,
                {AdEvent::LoadFailed(ErrorCode::NotInitialized, "The SDK is not initialized")}, 0);
        return;
    }
    auto scripted = TakeLoad(format);
    std::vector<AdEvent> events = LoadEvents(scripted);
    // An unscripted view pays right after it fills. A scripted one gets only its load answer, so
    // revenue has to be sent separately.
    if (!scripted) events.push_back(DesktopRevenue());
    Deliver(format, adUnitId, std::move(events), scripted ? 0.0f : Control::kFillDelay);
}

// The call is recorded even when no such view exists, for instance after CreateView refused the
// position.
void Network::SetViewVisible(Format format, const std::string& adUnitId, bool visible) {
    Record(Call::Of(visible ? "ShowView" : "HideView", format, adUnitId));
    std::lock_guard lock(mutex_);
    auto it = units_.find({format, adUnitId});
    if (it == units_.end()) {
        engine::Log::Warning(std::string("sdk::max: no ") + ToString(format) + " view to " +
                             (visible ? "show" : "hide"));
        return;
    }
    Strips::Get().SetVisible(it->second.strip, visible);
}

void Network::SetViewBackground(Format format, const std::string& adUnitId, engine::Color color) {
    auto call = Call::Of("SetBackgroundColor", format, adUnitId);
    call.color = color;
    Record(std::move(call));
    std::lock_guard lock(mutex_);
    if (auto it = units_.find({format, adUnitId}); it != units_.end())
        Strips::Get().SetBackground(it->second.strip, color);
}

// Each event is copied into its own action, since it outlives this call. Events of one list share
// a delay, so their order rests on pending_ and thread_ keeping the order in which they were
// added.
void Network::Deliver(Format format, const std::string& adUnitId, std::vector<AdEvent> events, float delay) {
    for (auto& event : events)
        pending_.After(delay, [this, format, adUnitId, event] {
            thread_.Post([this, format, adUnitId, event] { Dispatch(format, adUnitId, event); });
        });
}

void Network::Dispatch(Format format, const std::string& adUnitId, const AdEvent& event) {
    AdInfo info{adUnitId, ToString(format), event.networkName, 0, {}};
    {
        std::lock_guard lock(mutex_);
        // Creates the unit if it is missing, as when a load fails before the start-up.
        Unit& unit = units_[{format, adUnitId}];
        switch (event.kind) {
            case AdEvent::Kind::Loaded:
                // Kept for later: Hidden, DisplayFailed and ReceivedReward report the network that
                // filled the ad, whereas Loaded and RevenuePaid report the name in the event
                // itself.
                unit.networkName = event.networkName;
                if (FullScreen(format)) unit.ready = true;
                Strips::Get().SetFilled(unit.strip, true);
                break;
            case AdEvent::Kind::RevenuePaid:
                info.revenue = event.revenue;
                info.revenuePrecision = event.revenuePrecision;
                break;
            case AdEvent::Kind::Hidden:
            case AdEvent::Kind::DisplayFailed:
                // The key is compared so that a refused show of one unit does not end the show of
                // another.
                if (onScreen_ == Key{format, adUnitId}) onScreen_.reset();
                info.networkName = unit.networkName;
                break;
            case AdEvent::Kind::ReceivedReward:
                info.networkName = unit.networkName;
                break;
            case AdEvent::Kind::LoadFailed:
                unit.ready = false;  // the latest answer counts
                break;
        }
    }
    if (!FullScreen(format)) {
        InvokeLoadAndRevenue(ViewOf(format), adUnitId, event, info);  // a view has no other callbacks
        return;
    }
    auto& callbacks = FullScreenOf(format);
    if (InvokeLoadAndRevenue(callbacks, adUnitId, event, info)) return;
    switch (event.kind) {
        case AdEvent::Kind::Hidden:
            callbacks.hidden.Invoke(adUnitId, info);
            break;
        case AdEvent::Kind::DisplayFailed:
            callbacks.displayFailed.Invoke(adUnitId, event.error, info);
            break;
        case AdEvent::Kind::ReceivedReward:
            // A reward sent to an app-open or interstitial unit is dropped, as those formats have
            // no such callback.
            if (format == Format::Rewarded)
                Callbacks::rewarded.receivedReward.Invoke(adUnitId, event.reward, info);
            break;
        default:
            break;
    }
}

// Targets the unit last shown or created, not last loaded: after banners A and B are created,
// events go to B. Returns false and sends nothing if the format has no such unit.
bool Network::Send(Format format, std::vector<AdEvent> events) {
    std::string adUnitId;
    {
        std::lock_guard lock(mutex_);
        auto it = lastUnit_.find(format);
        if (it == lastUnit_.end()) return false;
        adUnitId = it->second;
    }
    Deliver(format, adUnitId, std::move(events), 0);
    return true;
}

// Holds back only later Initialize calls; a start already scheduled still completes.
void Network::HoldInitialization() {
    std::lock_guard lock(mutex_);
    initHeld_ = true;
}

void Network::ReleaseInitialization() {
    bool waiting;
    {
        std::lock_guard lock(mutex_);
        initHeld_ = false;
        waiting = initWaiting_;
        initWaiting_ = false;
    }
    if (waiting) ScheduleStart();
}

void Network::Reset() {
    {
        std::lock_guard lock(mutex_);
        ClearScripts();
        initialized_ = false;
        initHeld_ = false;
        initWaiting_ = false;
        // Strips live outside this class, so they are removed while the units still hold their
        // identifiers.
        for (auto& [key, unit] : units_) Strips::Get().Remove(unit.strip);
        units_.clear();
        lastUnit_.clear();
        onScreen_.reset();
    }
    Callbacks::Clear();
}

}  // namespace sdk::max::detail
