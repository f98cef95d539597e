#pragma once
// The last step of closing the settings, records, tool and merge-tutorial panels: when the collapsible
// banner is ready it is shown with the panel's placement and the ordinary banner is loaded again; 3 s of
// real time later the collapsible banner is asked to load once more.
//
// Start it on the panel (StartCoroutine): the panel's scene closes well before those 3 s, and the routine,
// which holds nothing of the panel, ends with it. Main thread only.
#include <string>

#include "core/Routine.h"

namespace Game {

engine::Routine ShowCollapsibleBannerCoroutine(std::string placement);

}  // namespace Game
