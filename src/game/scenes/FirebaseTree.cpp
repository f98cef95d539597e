/*
 * Builds the analytics and remote-configuration objects under one inactive root, wires them, and
 * activates the root last, so its components start with their fields filled in. Listener
 * components on the tracking object pass shared game events on to the senders beside them. Remote
 * values are bound to shared variables, which the rest of the game can read without knowing where
 * a value came from.
 */
#include "game/scenes/FirebaseTree.h"

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/scenes/GameVariables.h"
#include "game/tracking/TrackingAd.h"
#include "game/tracking/UserTracking.h"
#include "kelbo/ads/AdResultEvents.h"
#include "kelbo/firebase/FirebaseManager.h"

namespace Game {

namespace {

using engine::GameObject;

// Adds one listener component per call, so an object can follow several events. The event and the
// response are set before Register, which leaves no moment when a registered listener lacks its
// response.
void Listen(GameObject& go, Kelbo::GameEvent* event, WUXLib::Callback<> response) {
    auto* listener = go.AddComponent<Kelbo::GameEventListener>();
    listener->_event = event;
    listener->_response.AddPersistentListener(std::move(response));
    listener->Register();
}

void Listen(GameObject& go, Kelbo::AdResultGameEvent* event,
            WUXLib::Callback<const Kelbo::AdResult&> response) {
    auto* listener = go.AddComponent<Kelbo::AdResultGameEventListener>();
    listener->_event = event;
    listener->_response.AddPersistentListener(std::move(response));
    listener->Register();
}

Kelbo::FirebaseTrackingManager* BuildTracking(engine::Transform& parent, const GameVariables& vars) {
    auto* go = GameObject::Create("Tracking", &parent);
    auto* gate = go->AddComponent<Kelbo::FirebaseTrackingManager>();
    auto* rounds = go->AddComponent<UserTracking>();
    // The round callbacks take no arguments, so these references are how the sender gets at the
    // round's values.
    rounds->roundRef = Kelbo::IntReference(vars.round);
    rounds->durationRef = Kelbo::IntReference(vars.duration);
    rounds->scoreRef = Kelbo::IntReference(vars.score);
    rounds->powerRef = Kelbo::StringReference(vars.power);
    rounds->maxItemRef = Kelbo::IntReference(vars.maxItem);
    Listen(*go, vars.roundStart, WUXLib::Callback<>(rounds, &UserTracking::LogRoundStart));
    Listen(*go, vars.roundFinish, WUXLib::Callback<>(rounds, &UserTracking::LogRoundFinish));
    auto* ads = go->AddComponent<TrackingAd>();
    Listen(*go, vars.adLoadResult,
           WUXLib::Callback<const Kelbo::AdResult&>(ads, &TrackingAd::LogAdLoadResult));
    Listen(*go, vars.adShowResult,
           WUXLib::Callback<const Kelbo::AdResult&>(ads, &TrackingAd::LogAdShowResult));
    Listen(*go, vars.adPaidResult, WUXLib::Callback<const Kelbo::AdResult&>(ads, &TrackingAd::LogAdPaid));
    return gate;
}

// The default is the variable's value at this moment. Whatever sets the variable at start-up must
// therefore run before the tree is built, or the older value becomes the fallback.
void AddRemoteFloat(engine::Transform& parent, const char* key, Kelbo::FloatVariable* variable) {
    auto* value = GameObject::Create(key, &parent)->AddComponent<Kelbo::FloatRemoteConfig>();
    value->remoteKey = key;
    value->defaultValue = variable->Value();
    value->_reference = Kelbo::FloatReference(variable);
}

Kelbo::FirebaseRemoteConfigManager* BuildRemoteConfig(engine::Transform& parent, const GameVariables& vars) {
    auto* go = GameObject::Create("RemoteConfig", &parent);
    auto* manager = go->AddComponent<Kelbo::FirebaseRemoteConfigManager>();
    AddRemoteFloat(go->transform(), GameVariables::ToolOfferCountdownKey, vars.toolOfferCountdown);
    AddRemoteFloat(go->transform(), GameVariables::InterBlockDurationKey, vars.interBlockDuration);
    return manager;
}

}  // namespace

void EnsureFirebase() {
    // A second call returns here, which keeps the listeners from being added twice and each event
    // from being logged twice.
    if (Kelbo::FirebaseManager::HasInstance()) return;
    const GameVariables vars = GameVariables::Get();
    auto* root = GameObject::Create("FirebaseManager");
    root->SetActive(false);  // wired before it starts
    auto* manager = root->AddComponent<Kelbo::FirebaseManager>();
    manager->trackingManager = BuildTracking(root->transform(), vars);
    manager->remoteConfigManager = BuildRemoteConfig(root->transform(), vars);
    // Marking the root is enough, since its children stay with it across scene loads.
    engine::SceneManager::DontDestroyOnLoad(root);
    root->SetActive(true);
}

}  // namespace Game
