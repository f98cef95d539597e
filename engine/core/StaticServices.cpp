#include "core/StaticServices.h"

#include <algorithm>

namespace engine {

namespace {
struct Entry {
    std::string name;
    StaticServices::ResetFn reset;
};
// Made on first use: registrations come from other files' static initialisers.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

bool StaticServices::Register(std::string name, ResetFn reset) {
    auto& entries = Entries();
    const bool known =
        std::any_of(entries.begin(), entries.end(), [&name](const Entry& e) { return e.name == name; });
    if (!known && reset) entries.push_back({std::move(name), std::move(reset)});
    return true;
}

void StaticServices::ResetAll() {
    // A snapshot: a reset that makes a service on first use may register it while the loop runs; that one
    // is fresh already and is reset from the next shutdown on.
    const std::vector<Entry> entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->reset();
}

std::vector<std::string> StaticServices::names() {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.push_back(e.name);
    return out;
}

}  // namespace engine
