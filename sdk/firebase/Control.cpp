#include "firebase/Control.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Application.h"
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
    const std::filesystem::path assets = engine::Application::assetsPath();
    std::ifstream in(assets / "firebase.json");
    if (!in) return {};
    const auto settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) return {};
    const auto it = settings.find("remoteConfigFile");
    if (it == settings.end() || !it->is_string() || it->get<std::string>().empty()) return {};
    return (assets / it->get<std::string>()).string();
}

void Control::Reset() { Service::Get().Reset(); }

}  // namespace sdk::firebase
