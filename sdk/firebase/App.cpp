#include "firebase/App.h"

#include "firebase/Service.h"

namespace sdk::firebase {

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Outdated:
            return "Outdated";
        case DependencyStatus::Updating:
            return "Updating";
        case DependencyStatus::Invalid:
            return "Invalid";
        case DependencyStatus::Other:
            return "Other";
    }
    return std::to_string(static_cast<int>(status));
}

Future<DependencyStatus> App::CheckAndFixDependenciesAsync() {
    return detail::Service::Get().CheckDependencies();
}

}  // namespace sdk::firebase
