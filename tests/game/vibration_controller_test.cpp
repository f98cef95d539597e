// Every vibration of the game goes through the player's setting, the end of a round included.
#include <gtest/gtest.h>

#include <vector>

#include "core/Scene.h"
#include "game/audios/VibrationController.h"
#include "game/datas/GameDataManager.h"
#include "support/CaseName.h"
#include "support/Fixture.h"
#include "vibration/Control.h"

namespace {

using Game::VibrationController;
using sdk::vibration::Call;
using sdk::vibration::Control;

// One vibration the game asks for. `when` names the moment and is printed when a check fails; the
// other fields are the arguments, in the order OnVibration takes them.
struct Request {
    const char* when;
    int ms, amplitude;
    bool cancel;
};

// Only the round end passes false for `cancel`, so that row shows the flag is handed on and not
// fixed at true.
const Request kRequests[] = {
    {"merge of id 6 or more", 100, 1, true}, {"hammer hit", 300, 3, true}, {"boom", 190, 2, true},
    {"vibration switched on", 300, 3, true}, {"round end", 200, 4, false},
};

class VibrationControllerTest : public testing_support::EngineTest,
                                public ::testing::WithParamInterface<Request> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        // Starts the record afresh, so the counts of zero and one below belong to this case alone.
        Control::Reset();
    }
};

// Makes the same request with the setting off and then on. Exactly one call at the end also shows
// that the muted request was dropped, not held back until the setting changed.
TEST_P(VibrationControllerTest, VibratesOnlyWhileTheSettingIsOn) {
    const Request& r = GetParam();
    // A reference into the live data, so each write takes effect at the next request.
    Game::SettingData& setting = Game::GameDataManager::Instance()->LocalData().settingData;
    setting.IsVibrate = false;
    VibrationController::OnVibration(r.ms, r.amplitude, r.cancel);
    EXPECT_TRUE(Control::calls().empty()) << r.when;

    setting.IsVibrate = true;
    VibrationController::OnVibration(r.ms, r.amplitude, r.cancel);
    const std::vector<Call> calls = Control::calls();
    ASSERT_EQ(calls.size(), 1u) << r.when;
    EXPECT_EQ(calls[0].name, "Vibrate");
    EXPECT_EQ(calls[0].milliseconds, r.ms);
    EXPECT_EQ(calls[0].amplitude, r.amplitude);
    EXPECT_EQ(calls[0].cancelRunning, r.cancel);
    EXPECT_TRUE(calls[0].accepted);
}

INSTANTIATE_TEST_SUITE_P(GameVibrations, VibrationControllerTest, ::testing::ValuesIn(kRequests),
                         testing_support::CaseName());

}  // namespace
