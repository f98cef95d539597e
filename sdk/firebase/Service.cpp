#include "firebase/Service.h"

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "common/Pump.h"
#include "core/Application.h"
#include "core/Log.h"
#include "firebase/RemoteValues.h"

namespace sdk::firebase::detail {

namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return text;
}

}  // namespace

Service::Service() {
    Pump::Get().AddResetHook([this] { Reset(); });
}

Service& Service::Get() {
    static Service service;
    Pump::Install();
    return service;
}

void Service::Record(Call call) {
    std::lock_guard lock(mutex_);
    Keep(calls_, std::move(call));
}

Future<DependencyStatus> Service::CheckDependencies() {
    Record({"CheckAndFixDependencies", {}, {}, {}});
    DependencyStatus status;
    {
        std::lock_guard lock(mutex_);
        status = TakeNext(statuses_).value_or(DependencyStatus::Available);
    }
    Promise<DependencyStatus> promise;
    pending_.After(0, [promise, status]() mutable { promise.Succeed(status); });
    return promise.future();
}

Future<void> Service::SetDefaults(const std::map<std::string, DefaultValue>& defaults) {
    std::map<std::string, std::string> text;
    for (const auto& [key, value] : defaults) text[key] = ToText(value);
    Record({"SetDefaults", {}, text, {}});
    Promise<void> promise;
    pending_.After(0, [this, promise, text = std::move(text)]() mutable {
        {
            std::lock_guard lock(mutex_);
            defaults_ = std::move(text);
        }
        promise.Succeed();
    });
    return promise.future();
}

Future<void> Service::Fetch(std::chrono::seconds cacheExpiration) {
    Record({"Fetch", {}, {}, cacheExpiration});
    std::optional<FetchOutcome> scripted;
    bool cached = false;
    {
        std::lock_guard lock(mutex_);
        cached = cacheExpiration.count() > 0 && info_.lastFetchStatus == LastFetchStatus::Success &&
                 std::chrono::system_clock::now() - info_.fetchTime < cacheExpiration;
        if (!cached) scripted = TakeNext(fetches_);
    }
    Promise<void> promise;
    pending_.After(0, [this, promise, scripted = std::move(scripted), cached]() mutable {
        if (cached) {
            promise.Succeed();
            return;
        }
        EndFetch(scripted ? *scripted : DesktopFetch(), std::move(promise));
    });
    return promise.future();
}

FetchOutcome Service::DesktopFetch() const {
    const std::string path = Control::remoteConfigFile();
    if (path.empty())
        return FetchOutcome::Error("no remote-config file is named in the assets' firebase.json");
    std::string error;
    std::map<std::string, std::string> values;
    if (!ReadRemoteValues(path, values, error)) {
        engine::Log::Warning("sdk::firebase: " + error);
        return FetchOutcome::Error(error);
    }
    return FetchOutcome::Success(std::move(values));
}

void Service::EndFetch(const FetchOutcome& outcome, Promise<void> promise) {
    using Kind = FetchOutcome::Kind;
    {
        std::lock_guard lock(mutex_);
        switch (outcome.kind) {
            case Kind::Success:
                fetched_ = outcome.values;
                fetchedWaiting_ = true;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.fetchTime = std::chrono::system_clock::now();
                break;
            case Kind::Error:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
                break;
            case Kind::Throttled:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                info_.throttledEndTime = outcome.throttledEnd;
                break;
            case Kind::Pending:
                info_.lastFetchStatus = LastFetchStatus::Pending;
                break;
            case Kind::Canceled:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Invalid;
                break;
        }
    }
    switch (outcome.kind) {
        case Kind::Success:
        case Kind::Pending:
            promise.Succeed();
            break;
        case Kind::Error:
            promise.Fail("fetch failed: " + outcome.message);
            break;
        case Kind::Throttled:
            promise.Fail("fetch throttled");
            break;
        case Kind::Canceled:
            promise.Cancel();
            break;
    }
}

Future<bool> Service::Activate() {
    Record({"Activate", {}, {}, {}});
    Promise<bool> promise;
    pending_.After(0, [this, promise]() mutable {
        {
            std::lock_guard lock(mutex_);
            if (activationHeld_) {
                heldActivations_.push_back(std::move(promise));
                return;
            }
        }
        EndActivation(std::move(promise));
    });
    return promise.future();
}

void Service::EndActivation(Promise<bool> promise) {
    bool activated = false;
    {
        std::lock_guard lock(mutex_);
        if (fetchedWaiting_) {
            active_ = fetched_;
            fetchedWaiting_ = false;
            activated = true;
        }
    }
    promise.Succeed(activated);
}

ConfigValue Service::GetValue(const std::string& key) {
    Record({"GetValue", key, {}, {}});
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

ConfigInfo Service::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void Service::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    if (name.empty()) {
        engine::Log::Warning("sdk::firebase: an analytics event without a name is refused");
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = std::string(name);
    auto& params = line["params"] = nlohmann::ordered_json::object();
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name()] = v; }, p.value());
    {
        std::lock_guard lock(mutex_);
        Keep(calls_, Call{"LogEvent", std::string(name), {}, {}});
        Keep(events_, LoggedEvent{std::string(name), std::move(parameters)});
    }
    WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void Service::WriteLine(const std::string& line) {
    std::lock_guard lock(fileMutex_);
    analyticsLog_.Append(engine::Application::persistentDataPath(), line);
}

void Service::QueueDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    statuses_.push_back(status);
}

void Service::QueueFetch(FetchOutcome outcome) {
    std::lock_guard lock(mutex_);
    fetches_.push_back(std::move(outcome));
}

void Service::HoldActivation() {
    std::lock_guard lock(mutex_);
    activationHeld_ = true;
}

void Service::CompleteActivation() {
    std::vector<Promise<bool>> held;
    {
        std::lock_guard lock(mutex_);
        activationHeld_ = false;
        held.swap(heldActivations_);
    }
    for (auto& promise : held) EndActivation(std::move(promise));
}

std::vector<Call> Service::calls() const {
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

std::vector<LoggedEvent> Service::loggedEvents() const {
    std::lock_guard lock(mutex_);
    return {events_.begin(), events_.end()};
}

void Service::Reset() {
    {
        std::lock_guard lock(mutex_);
        pending_.CancelAll();
        statuses_.clear();
        fetches_.clear();
        calls_.clear();
        events_.clear();
        defaults_.clear();
        fetched_.clear();
        fetchedWaiting_ = false;
        active_.clear();
        info_ = ConfigInfo{};
        activationHeld_ = false;
        heldActivations_.clear();
    }
    std::lock_guard lock(fileMutex_);
    analyticsLog_.Close();
}

}  // namespace sdk::firebase::detail
