#include "kelbo/common/ObjectSearch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kelbo {

std::string ShortTypeName(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    // Template arguments may hold "::" themselves: cut the namespace only before the first '<'.
    const size_t angle = name.find('<');
    const size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace Kelbo
