/*
 * Caches waits by duration; entries are never erased and sit behind pointers, so a returned
 * reference stays valid for later callers.
 */
#include "kelbo/common/extensions/Helpers.h"

#include <map>
#include <memory>

namespace Kelbo {

const SecondsWait& Helpers::GetWaitForSeconds(float seconds) {
    static std::map<float, std::unique_ptr<SecondsWait>> cache;
    auto& slot = cache[seconds];
    if (!slot) slot = std::make_unique<SecondsWait>(SecondsWait{seconds});
    return *slot;
}

}  // namespace Kelbo
