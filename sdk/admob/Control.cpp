#include "admob/Control.h"

#include "admob/Network.h"

namespace sdk::admob {

const char* ToString(Format format) {
    switch (format) {
        case Format::AppOpen:
            return "app-open ad";
        case Format::Interstitial:
            return "interstitial";
        case Format::Rewarded:
            return "rewarded ad";
        case Format::Banner:
            return "banner";
    }
    return "ad";
}

void Control::QueueLoad(Format format, LoadOutcome outcome) {
    detail::Network::Get().QueueLoad(format, std::move(outcome));
}

void Control::QueueShow(Format format, std::vector<AdEvent> events) {
    detail::Network::Get().QueueShow(format, std::move(events));
}

bool Control::Send(Format format, std::vector<AdEvent> events) {
    return detail::Network::Get().Send(format, std::move(events));
}

void Control::HoldInitialization() { detail::Network::Get().HoldInitialization(); }
void Control::ReleaseInitialization() { detail::Network::Get().ReleaseInitialization(); }

std::vector<Call> Control::calls() { return detail::Network::Get().calls(); }

std::vector<Call> Control::calls(std::string_view name) { return Named(calls(), name); }

int Control::Count(std::string_view name) { return static_cast<int>(calls(name).size()); }

std::thread::id Control::callbackThread() { return detail::Network::Get().callbackThread(); }

void Control::Reset() { detail::Network::Get().Reset(); }

}  // namespace sdk::admob
