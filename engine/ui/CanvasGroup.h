#pragma once
// Settings for a whole UI subtree: its alpha multiplies down through nested groups, and a group can make
// the selectables below it non-interactable or let touches pass through every element below it.
#include "core/Component.h"

namespace engine {

class Transform;

class CanvasGroup final : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Over the enabled groups on `t` and its parents: the product of their alphas; whether all of them
    // allow interaction; whether all of them let raycasts hit.
    static float GroupAlpha(const Transform& t);
    static bool GroupsAllowInteraction(const Transform& t);
    static bool GroupsAllowRaycast(const Transform& t);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
