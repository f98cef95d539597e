#include "firebase/Analytics.h"

#include "firebase/Service.h"

namespace sdk::firebase {

void Analytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    detail::Service::Get().LogEvent(name, std::move(parameters));
}

}  // namespace sdk::firebase
