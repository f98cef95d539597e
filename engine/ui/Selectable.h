#pragma once
// Base of the standard interactive elements (Button, Toggle): the interactable switch (also off while a
// canvas group above says so) and the transition that shows the state (normal, highlighted while the
// pointer is over it, pressed, disabled) by tinting the target graphic or by scaling the object.
// Transitions run in real time, so they play while the game's time scale is 0.
#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "ui/PointerEvents.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    // Factors on the object's own scale.
    struct ScaleBlock {
        float normalScale = 1.0f;
        float highlightedScale = 1.0f;
        float pressedScale = 0.92f;
        float disabledScale = 1.0f;
        float duration = 0.1f;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own switch and every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    // The graphic tinted by the colour transition; by default the first graphic on this object. Not
    // owned; a destroyed graphic reads as none.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const ScaleBlock& scales() const { return scales_; }
    void SetScales(const ScaleBlock& scales);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
    SelectionState currentSelectionState() const;
    // Shows the current state: at once, or easing towards it over the transition's duration.
    void RefreshState(bool instant);

private:
    void ApplyTransition(float t);
    Color TargetColor(SelectionState state) const;
    float TargetScale(SelectionState state) const;

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Transition transition_ = Transition::ColorTint;
    Handle<Graphic> targetGraphic_;
    ColorBlock colors_;
    ScaleBlock scales_;
    SelectionState shown_ = SelectionState::Normal;
    // The running transition: from where it started, towards what, how far (0..1).
    Color fromTint_ = Color::white(), toTint_ = Color::white();
    float fromScale_ = 1.0f, toScale_ = 1.0f, appliedScale_ = 1.0f;
    float progress_ = 1.0f;
};

}  // namespace engine
