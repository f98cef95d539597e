#pragma once
// Internal: the state of the analytics and remote-configuration stand-in behind App, Analytics,
// RemoteConfig and Control.
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/Pump.h"
#include "common/Records.h"
#include "firebase/AnalyticsLog.h"
#include "firebase/Control.h"

namespace sdk::firebase::detail {

class Service {
public:
    // The state; a main-thread call also plugs the stand-ins' pump into the engine.
    static Service& Get();

    void Record(Call call);
    Future<DependencyStatus> CheckDependencies();
    Future<void> SetDefaults(const std::map<std::string, DefaultValue>& defaults);
    Future<void> Fetch(std::chrono::seconds cacheExpiration);
    Future<bool> Activate();
    ConfigValue GetValue(const std::string& key);
    ConfigInfo info() const;
    void LogEvent(std::string_view name, std::vector<Parameter> parameters);

    void QueueDependencyStatus(DependencyStatus status);
    void QueueFetch(FetchOutcome outcome);
    void HoldActivation();
    void CompleteActivation();
    std::vector<Call> calls() const;
    std::vector<LoggedEvent> loggedEvents() const;
    void Reset();

private:
    Service();
    FetchOutcome DesktopFetch() const;
    void EndFetch(const FetchOutcome& outcome, Promise<void> promise);
    void EndActivation(Promise<bool> promise);
    void WriteLine(const std::string& line);

    mutable std::mutex mutex_;
    std::deque<DependencyStatus> statuses_;
    std::deque<FetchOutcome> fetches_;
    std::deque<Call> calls_;
    std::deque<LoggedEvent> events_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    bool fetchedWaiting_ = false;  // fetched values not yet activated
    std::map<std::string, std::string> active_;
    ConfigInfo info_;
    bool activationHeld_ = false;
    std::vector<Promise<bool>> heldActivations_;
    ScheduledActions pending_;  // operations ending at the next frame; Reset drops them

    std::mutex fileMutex_;
    AnalyticsLog analyticsLog_;
};

}  // namespace sdk::firebase::detail
