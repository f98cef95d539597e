/*
 * Finds or creates the shared assets and hands them out as a struct of plain pointers. Get asks
 * for each asset by its string name through one of three helpers: Asset for plain ones, Persisted
 * for those that are saved, Authored for one that starts from a computed value. Resources owns
 * what they make, so callers that ask for the same name in one run share one object, and the
 * pointers must not outlive that run.
 */
#include "game/scenes/GameVariables.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Application.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "firebase/RemoteConfig.h"
#include "firebase/RemoteValues.h"

namespace Game {

namespace {

template <class T>
T* Asset(const std::string& name) {
    const std::string path = "Variables/" + name;
    if (auto* existing = engine::Resources::Load<T>(path)) return existing;
    auto asset = std::make_unique<T>();
    asset->name = name;
    return engine::Resources::Add(path, std::move(asset));
}

// Turns saving on under the asset's own name at each lookup, so renaming such a variable also
// changes the key it is saved under.
template <class T>
T* Persisted(const std::string& name) {
    T* v = Asset<T>(name);
    v->SetSaveLoad(true, name);
    return v;
}

// Made holding `value()` on first use in an engine run; later lookups keep what it holds by then.
template <class T, class F>
T* Authored(const std::string& name, F value) {
    // Looked up before Asset is called, since Asset would create a missing one and hide that it is
    // new. Thus value(), which here reads a file, runs just for a new asset, and a value tuned
    // later is not overwritten.
    if (auto* existing = engine::Resources::Load<T>("Variables/" + name)) return existing;
    T* v = Asset<T>(name);
    v->SetAuthoredValue(value());
    return v;
}

// The period's default: the value assets/remote_config.json serves under its key.
float ToolOfferCountdownDefault() {
    const std::string path = engine::Application::assetsPath() + "/" + GameVariables::RemoteConfigFile;
    std::map<std::string, std::string> values;
    // Filled in advance for a file that reads well but holds no usable number.
    std::string error = path + ": no positive number under \"" + GameVariables::ToolOfferCountdownKey + "\"";
    if (sdk::firebase::ReadRemoteValues(path, values, error)) {
        const auto it = values.find(GameVariables::ToolOfferCountdownKey);
        const auto seconds =
            it == values.end()
                ? std::nullopt
                : sdk::firebase::ConfigValue(it->second, sdk::firebase::ValueSource::Remote).doubleValue();
        // The comparisons also turn away NaN and infinity, and the upper bound keeps the cast to
        // float within range: "90" gives 90, while "0" and "-5" lead to the fallback.
        if (seconds && *seconds > 0 && *seconds <= std::numeric_limits<float>::max())
            return static_cast<float>(*seconds);
    }
    engine::Log::Warning(error + "; the countdown takes " +
                         std::to_string(static_cast<int>(GameVariables::kToolOfferCountdownFallback)) + " s");
    return GameVariables::kToolOfferCountdownFallback;
}

}  // namespace

GameVariables GameVariables::Get() {
    // Looked up each time: the assets die with the engine run that registered them.
    GameVariables v{};
    v.isActivePopUp = Asset<Kelbo::BoolVariable>("isActivePopUp");
    v.isDragItem = Asset<Kelbo::BoolVariable>("isDragItem");
    v.isFinishGame = Asset<Kelbo::BoolVariable>("isFinishGame");
    v.currentRound = Persisted<Kelbo::IntVariable>("currentRound");
    v.round = Persisted<Kelbo::IntVariable>("round");
    v.duration = Asset<Kelbo::IntVariable>("duration");
    v.score = Asset<Kelbo::IntVariable>("score");
    v.maxItem = Asset<Kelbo::IntVariable>("maxItem");
    v.power = Asset<Kelbo::StringVariable>("power");
    v.sessionCount = Persisted<Kelbo::IntVariable>("sessionCount");
    v.adDisabled = Asset<Kelbo::BoolVariable>("adDisabled");
    v.isRating = Persisted<Kelbo::BoolVariable>("isRating");
    v.interBlockDuration = Asset<Kelbo::FloatVariable>("interBlockDuration");
    v.toolOfferCountdown = Authored<Kelbo::FloatVariable>("toolOfferCountdown", ToolOfferCountdownDefault);
    v.roundStart = Asset<Kelbo::GameEvent>("roundStart");
    v.roundFinish = Asset<Kelbo::GameEvent>("roundFinish");
    v.dataLoaded = Asset<Kelbo::GameEvent>("dataLoaded");
    // The four ad events are registered under names that differ from their fields; a lookup by
    // name must use the string.
    v.adLoadResult = Asset<Kelbo::AdResultGameEvent>("eventLoadResult");
    v.adShowResult = Asset<Kelbo::AdResultGameEvent>("eventShowResult");
    v.adPaidResult = Asset<Kelbo::AdResultGameEvent>("eventPaidResult");
    v.adRewardResult = Asset<Kelbo::AdResultGameEvent>("eventReceivedRewardResult");
    v.bannerSize = Asset<Kelbo::Vector2Variable>("bannerSize");
    v.variablesSettings = Asset<Kelbo::VariablesSettings>("VariablesSettings");
    // The same four variables that Persisted marks above; keep the two in step. Assigning the
    // whole list, not appending, keeps repeated calls from adding duplicates.
    v.variablesSettings->Variables = {v.currentRound, v.round, v.sessionCount, v.isRating};
    v.collectionsSettings = Asset<Kelbo::CollectionsSettings>("CollectionsSettings");
    return v;
}

}  // namespace Game
