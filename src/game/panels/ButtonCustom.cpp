/*
 * Hooks the button's click on Awake, so each press plays the sound soundId names, without looping
 * state kept here.
 */
#include "game/panels/ButtonCustom.h"

#include "game/audios/AudioSoManager.h"
#include "ui/Button.h"

namespace Game {

void ButtonCustom::Awake() {
    if (auto* b = button.Get()) b->onClick.AddListener(this, &ButtonCustom::OnSoundBtn);
}

void ButtonCustom::OnSoundBtn() { AudioSoManager::Instance()->PlaySoundById(soundId, false); }

}  // namespace Game
