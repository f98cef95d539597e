#include "game/scenes/GameVariables.h"

#include <memory>
#include <string>

#include "core/Resources.h"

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

template <class T>
T* Persisted(const std::string& name) {
    T* v = Asset<T>(name);
    v->SetSaveLoad(true, name);
    return v;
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
    v.roundStart = Asset<Kelbo::GameEvent>("roundStart");
    v.roundFinish = Asset<Kelbo::GameEvent>("roundFinish");
    v.dataLoaded = Asset<Kelbo::GameEvent>("dataLoaded");
    v.adLoadResult = Asset<Kelbo::AdResultGameEvent>("eventLoadResult");
    v.adShowResult = Asset<Kelbo::AdResultGameEvent>("eventShowResult");
    v.adPaidResult = Asset<Kelbo::AdResultGameEvent>("eventPaidResult");
    v.adRewardResult = Asset<Kelbo::AdResultGameEvent>("eventReceivedRewardResult");
    v.bannerSize = Asset<Kelbo::Vector2Variable>("bannerSize");
    v.variablesSettings = Asset<Kelbo::VariablesSettings>("VariablesSettings");
    v.variablesSettings->Variables = {v.currentRound, v.round};
    v.collectionsSettings = Asset<Kelbo::CollectionsSettings>("CollectionsSettings");
    return v;
}

}  // namespace Game
