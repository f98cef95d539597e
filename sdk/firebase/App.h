#pragma once
// Start-up of the services: whether the device has what they depend on.
#include "firebase/Future.h"

namespace sdk::firebase {

enum class DependencyStatus { Available = 0, Missing, Disabled, Outdated, Updating, Invalid, Other };
// The status's name ("Available", "Missing", ...), or its number when it has none.
std::string ToString(DependencyStatus status);

class App {
public:
    // Main thread. Checks (and on a phone would repair) the dependencies; the future ends at a later frame.
    static Future<DependencyStatus> CheckAndFixDependenciesAsync();
};

}  // namespace sdk::firebase
