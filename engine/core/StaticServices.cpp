#include "core/StaticServices.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {
struct Entry {
    const char* name;
    StaticServices::ResetFn reset;
};
// Made on first use: registrations come from other files' static initialisers.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

bool StaticServices::Register(const char* name, ResetFn reset) {
    auto& entries = Entries();
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [name](const Entry& e) { return std::string_view(e.name) == name; });
    if (!known && reset) entries.push_back({name, reset});
    return true;
}

void StaticServices::ResetAll() {
    // By index: a reset that makes a service on first use may register it while the loop runs.
    auto& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ResetFn reset = entries[i].reset;
        reset();
    }
}

std::vector<std::string> StaticServices::names() {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.emplace_back(e.name);
    return out;
}

}  // namespace engine
