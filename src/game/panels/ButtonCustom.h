#pragma once
// Gives a UI button its click sound from the game's sound catalogue.
#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Button;
}

namespace Game {

class ButtonCustom : public engine::Component {
public:
    static constexpr int kClickSound = 2;

    // Set in the scene before the component is created.
    engine::Handle<engine::Button> button;
    int soundId = kClickSound;

    void OnSoundBtn();

protected:
    void Awake() override;
};

}  // namespace Game
