#pragma once
// Shows and hides views by name and reports each completed change through two string game events
// (raised with the view's name). The manager does not own the views (their scenes do) and keeps no record
// of which is visible. Its routines run on its own object, which persists for the whole run, with the
// view's routine nested inside, so a view that deactivates itself at the end of hiding does not cut its
// routine short; a view destroyed meanwhile ends the routine quietly, raising nothing. Main thread only.
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/Routine.h"
#include "kelbo/common/PersistentSingleton.h"
#include "kelbo/tessary/Tessary.h"
#include "kelbo/ui/UIContainer.h"

namespace Kelbo {

class UIManager : public PersistentSingleton<UIManager> {
public:
    // Name lookups take the first view in this order whose name matches exactly.
    std::vector<engine::Handle<UIView>> views;
    StringGameEvent* eventViewVisible = nullptr;
    StringGameEvent* eventViewHidden = nullptr;

    // By name: nothing happens when no view matches.
    void ShowView(const std::string& viewName);
    void ShowView(UIView* view);
    void HideView(const std::string& viewName);
    void HideView(UIView* view);

    // The view's routine to its end, then the event.
    engine::Routine ShowViewCoroutine(UIView* view);
    engine::Routine HideViewCoroutine(UIView* view);

private:
    UIView* Find(const std::string& viewName) const;
    engine::Routine Run(UIView* view, bool show);
};

}  // namespace Kelbo
