#pragma once
// The game's shared variables and events, the assets an editor would wire between components: flags of
// play, round statistics and the loader's data-loaded event. Registered in engine::Resources under
// "Variables/<name>" on first use in each engine run. Main thread only.
#include "kelbo/ads/AdResultEvents.h"
#include "kelbo/tessary/Settings.h"
#include "kelbo/tessary/Tessary.h"

namespace Game {

struct GameVariables {
    Kelbo::BoolVariable* isActivePopUp;
    Kelbo::BoolVariable* isDragItem;
    Kelbo::BoolVariable* isFinishGame;
    // Round statistics; the two round counters persist so that a resumed round is not counted again.
    Kelbo::IntVariable* currentRound;
    Kelbo::IntVariable* round;
    Kelbo::IntVariable* duration;
    Kelbo::IntVariable* score;
    Kelbo::IntVariable* maxItem;
    Kelbo::StringVariable* power;
    // Sessions started so far, counted when the saved data is loaded; persists.
    Kelbo::IntVariable* sessionCount;
    // No ad is loaded or shown while true (false unless set).
    Kelbo::BoolVariable* adDisabled;
    // The player has rated the game through the store's review; persists, so the rating panel stops asking.
    Kelbo::BoolVariable* isRating;
    // Seconds an interstitial stays blocked after a full-screen ad; from assets/ads.json, tuned remotely.
    Kelbo::FloatVariable* interBlockDuration;
    // Seconds of play before the timed tool offer; authored from assets/remote_config.json, tuned remotely.
    Kelbo::FloatVariable* toolOfferCountdown;
    Kelbo::GameEvent* roundStart;
    Kelbo::GameEvent* roundFinish;
    Kelbo::GameEvent* dataLoaded;
    // Every ad object's reports, for the loading scene's gates and analytics.
    Kelbo::AdResultGameEvent* adLoadResult;
    Kelbo::AdResultGameEvent* adShowResult;
    Kelbo::AdResultGameEvent* adPaidResult;
    Kelbo::AdResultGameEvent* adRewardResult;
    // The banner's size on screen in pixels, written by the banner ads after each load outcome.
    Kelbo::Vector2Variable* bannerSize;
    // What the loader loads at start.
    Kelbo::VariablesSettings* variablesSettings;
    Kelbo::CollectionsSettings* collectionsSettings;

    // The remote key of toolOfferCountdown, and the file of remote defaults in assets/.
    static constexpr const char* RemoteConfigFile = "remote_config.json";
    static constexpr const char* ToolOfferCountdownKey = "tool_offer_countdown";
    static constexpr const char* InterBlockDurationKey = "inter_block_duration";
    // Used when the remote-config file holds no valid default.
    static constexpr float kToolOfferCountdownFallback = 120;

    // Registers the assets on first use in an engine run; cheap lookups afterwards.
    static GameVariables Get();
};

}  // namespace Game
