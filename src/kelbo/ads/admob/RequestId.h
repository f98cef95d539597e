#pragma once
// Identifiers of collapsible-banner requests: random version-4 UUIDs in their 36-character text form
// (lower-case hexadecimal in groups of 8, 4, 4, 4 and 12). Drawn from a generator seeded once from the
// operating system's entropy, not from the game's seedable random source: two runs, or two players, must not
// repeat each other's identifiers. Main thread.
#include <string>

namespace Kelbo::Admob {

std::string NewRequestId();

}  // namespace Kelbo::Admob
