/*
 * Gives each ad result type its name as text.
 */
#include "kelbo/ads/AdResult.h"

namespace Kelbo {

const char* ToString(AdResultType type) {
    switch (type) {
        case AdResultType::Unavailable:
            return "Unavailable";
        case AdResultType::Success:
            return "Success";
        case AdResultType::Failed:
            return "Failed";
    }
    // Reached only by a number outside the enumeration, such as a cast 3.
    return "Unknown";
}

}  // namespace Kelbo
