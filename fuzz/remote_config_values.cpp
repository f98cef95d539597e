// Remote-config values from outside: the desktop values file and the typed readings of each value.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/Log.h"
#include "firebase/RemoteConfig.h"
#include "firebase/RemoteValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs on the first input only, so logging is switched off once per
    // process.
    static const bool quiet = [] {
        engine::Log::SetLevel(engine::LogLevel::None);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    std::string error;
    // The result is ignored on purpose of coverage: whatever values are left after a refusal are
    // still read below.
    sdk::firebase::ParseRemoteValues(text, values, error);
    // The raw input joins the values, so the typed readings meet arbitrary text even when parsing
    // yields nothing.
    values.emplace("", text);
    for (const auto& [key, value] : values) {
        sdk::firebase::ConfigValue v(value, sdk::firebase::ValueSource::Remote);
        (void)v.booleanValue();
        (void)v.longValue();
        (void)v.doubleValue();
    }
    return 0;
}
