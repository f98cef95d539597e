#include "firebase/Control.h"

#include <filesystem>

#include "core/Application.h"
#include "core/Log.h"
#include "firebase/RemoteValues.h"
#include "firebase/Service.h"

namespace sdk::firebase {

using detail::Service;

void Control::QueueDependencyStatus(DependencyStatus status) { Service::Get().QueueDependencyStatus(status); }
void Control::QueueFetch(FetchOutcome outcome) { Service::Get().QueueFetch(std::move(outcome)); }
void Control::HoldActivation() { Service::Get().HoldActivation(); }
void Control::CompleteActivation() { Service::Get().CompleteActivation(); }
std::vector<Call> Control::calls() { return Service::Get().calls(); }

std::vector<Call> Control::calls(std::string_view name) { return Named(calls(), name); }

int Control::Count(std::string_view name) { return static_cast<int>(calls(name).size()); }
std::vector<LoggedEvent> Control::loggedEvents() { return Service::Get().loggedEvents(); }

std::string Control::remoteConfigFile() {
    const std::filesystem::path settings =
        std::filesystem::path(engine::Application::assetsPath()) / SettingsFile;
    std::string error, name;
    const auto text = engine::ReadConfigText(settings, error);
    if (!text || !ParseRemoteConfigFileName(*text, name, error)) {
        engine::Log::Warning("sdk::firebase: " + (text ? settings.string() + ": " : std::string()) + error +
                             "; the remote values stay the defaults");
        return {};
    }
    return (settings.parent_path() / name).string();
}

void Control::Reset() { Service::Get().Reset(); }

}  // namespace sdk::firebase
