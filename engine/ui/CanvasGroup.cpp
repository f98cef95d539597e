/*
 * Combines the settings of the groups on a Transform and its parents: each static query gives
 * ForEachGroup a visitor, which returns false to end the walk.
 */
#include "ui/CanvasGroup.h"

#include <vector>

#include "core/GameObject.h"
#include "core/Math.h"

namespace engine {

namespace {
int liveGroups = 0;

template <class F>
void ForEachGroup(const Transform& start, F&& f) {
    if (liveGroups == 0) return;  // most screens have none: no walk up the hierarchy for every element
    std::vector<CanvasGroup*> groups;
    for (const Transform* t = &start; t; t = t->parent()) {
        groups.clear();
        t->gameObject().GetComponents(groups);
        for (auto* g : groups)
            if (g->enabled() && !f(*g)) return;
    }
}
}  // namespace

// Disabled groups count too, so the walk is skipped only when no group exists at all.
CanvasGroup::CanvasGroup() { ++liveGroups; }
CanvasGroup::~CanvasGroup() { --liveGroups; }

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::GroupAlpha(const Transform& t) {
    float a = 1.0f;
    ForEachGroup(t, [&](CanvasGroup& g) {
        // Nested alphas of 0.5 and 0.5 give 0.25.
        a *= g.alpha_;
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const Transform& t) {
    bool allowed = true;
    // The assignment is intended: the first group that refuses ends the walk.
    ForEachGroup(t, [&](CanvasGroup& g) { return allowed = g.interactable_; });
    return allowed;
}

bool CanvasGroup::GroupsAllowRaycast(const Transform& t) {
    bool allowed = true;
    ForEachGroup(t, [&](CanvasGroup& g) { return allowed = g.blocksRaycasts_; });
    return allowed;
}

}  // namespace engine
