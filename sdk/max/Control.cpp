#include "max/Control.h"

#include "max/Network.h"

namespace sdk::max {

using detail::Network;

const char* ToString(Format format) {
    switch (format) {
        case Format::AppOpen:
            return "APPOPEN";
        case Format::Interstitial:
            return "INTER";
        case Format::Rewarded:
            return "REWARDED";
        case Format::Banner:
            return "BANNER";
        case Format::MRec:
            return "MREC";
    }
    return "UNKNOWN";
}

std::string ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified:
            return "Unspecified";
        case ErrorCode::NoFill:
            return "NoFill";
        case ErrorCode::NetworkError:
            return "NetworkError";
        case ErrorCode::LoadFailed:
            return "LoadFailed";
        case ErrorCode::DisplayFailed:
            return "DisplayFailed";
        case ErrorCode::AlreadyShowing:
            return "AlreadyShowing";
        case ErrorCode::NotReady:
            return "NotReady";
        case ErrorCode::NotInitialized:
            return "NotInitialized";
    }
    return std::to_string(static_cast<int>(code));
}

void Control::QueueLoad(Format format, LoadOutcome outcome) {
    Network::Get().QueueLoad(format, std::move(outcome));
}
void Control::QueueShow(Format format, std::vector<AdEvent> events) {
    Network::Get().QueueShow(format, std::move(events));
}
bool Control::Send(Format format, std::vector<AdEvent> events) {
    return Network::Get().Send(format, std::move(events));
}
void Control::HoldInitialization() { Network::Get().HoldInitialization(); }
void Control::ReleaseInitialization() { Network::Get().ReleaseInitialization(); }
std::vector<Call> Control::calls() { return Network::Get().calls(); }

std::vector<Call> Control::calls(std::string_view name) { return Named(calls(), name); }

int Control::Count(std::string_view name) { return static_cast<int>(calls(name).size()); }
std::thread::id Control::callbackThread() { return Network::Get().callbackThread(); }
void Control::Reset() { Network::Get().Reset(); }

}  // namespace sdk::max
