/*
 * Passes vibration requests on to the platform layer; only starting one depends on the saved
 * setting, so a cancel goes through even while vibration is off.
 */
#include "game/audios/VibrationController.h"

#include "game/datas/GameDataManager.h"
#include "vibration/Vibration.h"

namespace Game {

void VibrationController::OnVibration(int milisecond, int amplitude, bool calcel) {
    if (!GameDataManager::Instance()->LocalData().settingData.IsVibrate) return;
    sdk::vibration::Vibration::Vibrate(milisecond, amplitude, calcel);
}

void VibrationController::CancelVibration() { sdk::vibration::Vibration::Cancel(); }

}  // namespace Game
