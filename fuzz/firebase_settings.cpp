// The remote-config stand-in's settings reader on arbitrary text: no exception, crash or hang, and the
// file it accepts is a plain name in the assets folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "firebase/RemoteValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string name, error;
    if (!sdk::firebase::ParseRemoteConfigFileName(text, name, error)) {
        if (error.empty() || !name.empty()) std::abort();
        return 0;
    }
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        std::abort();
    return 0;
}
