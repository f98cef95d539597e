/*
 * Turns the text of ads.json into an AdSettings and lays it on a manager that has not started yet.
 * Parsing is a chain of small readers that return false and fill `error` at the first fault, so a
 * single fault discards the whole configuration. Networks are read before formats because a format
 * may only name a listed network. ApplyTo then pairs each listed network with its built entry,
 * fills the manager's start order, and picks the format objects from that filled list alone.
 */
#include "kelbo/ads/AdSettings.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Resources.h"
#include "kelbo/ads/KelboAdManager.h"
#include "kelbo/ads/TAdvertiser.h"
#include "save/ConfigFile.h"

namespace Kelbo {

namespace {

using nlohmann::json;

// 86400 seconds; the bound itself is still accepted.
constexpr double kMaxBlockSeconds = 24 * 60 * 60;

// Uses the same spellings that ReadNetwork accepts. They also form the asset names, such as
// "Ads/admob", so changing one here moves the asset as well as altering the messages.
const char* NetworkName(AdvertiserType type) {
    switch (type) {
        case AdvertiserType::Applovin:
            return "applovin";
        case AdvertiserType::Admob:
            return "admob";
        case AdvertiserType::None:
            break;
    }
    return "none";
}

// The match is exact and case-sensitive, and `out` is left untouched on failure. `allowNone` is
// false for the network list, where "none" would name nothing to start, and true for formats,
// where it switches the format off.
bool ReadNetwork(const json& value, const std::string& what, bool allowNone, AdvertiserType& out,
                 std::string& error) {
    if (!value.is_string()) {
        error = what + ": \"network\" must be a text";
        return false;
    }
    const auto& name = value.get_ref<const std::string&>();
    if (name == "applovin")
        out = AdvertiserType::Applovin;
    else if (name == "admob")
        out = AdvertiserType::Admob;
    else if (allowNone && name == "none")
        out = AdvertiserType::None;
    else {
        // At most 40 bytes of the name are quoted, which keeps the message short whatever the file
        // holds.
        error = what + ": unknown network \"" + name.substr(0, 40) + "\"";
        return false;
    }
    return true;
}

// An optional text member.
bool ReadText(const json& object, const char* key, std::string& out, const std::string& what,
              std::string& error) {
    auto it = object.find(key);
    // An absent member counts as success and leaves `out` at the value it had.
    if (it == object.end()) return true;
    if (!it->is_string()) {
        error = what + ": \"" + key + "\" must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadAdUnits(const json& value, SOAdConfig& out, const std::string& what, std::string& error) {
    if (!value.is_object()) {
        error = what + ": \"android\" must be an object";
        return false;
    }
    // The chain stops at the first member that is not a text, so `error` names that one. An ad
    // unit left out stays empty, and TAd::Init neither subscribes nor loads for an empty unit.
    return ReadText(value, "appOpenId", out.appOpenId, what, error) &&
           ReadText(value, "bannerId", out.bannerId, what, error) &&
           ReadText(value, "collapsibleBannerId", out.collapsibleBannerId, what, error) &&
           ReadText(value, "mrecId", out.mrecId, what, error) &&
           ReadText(value, "interstitialId", out.interstitialId, what, error) &&
           ReadText(value, "rewardedAdId", out.rewardedAdId, what, error) &&
           ReadText(value, "sdkKey", out.sdkKey, what, error);
}

bool ReadNetworks(const json& value, std::vector<AdNetworkSettings>& out, std::string& error) {
    if (!value.is_array()) {
        error = "\"networks\" must be a list";
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        const json& entry = value[i];
        // Messages count from 1: the entry at index 0 is reported as "network 1".
        const std::string what = "network " + std::to_string(i + 1);
        // The key has to be known to exist before entry["network"] below, because operator[] on a
        // const json object with a missing key is undefined behaviour.
        if (!entry.is_object() || !entry.contains("network")) {
            error = what + ": must be an object with a \"network\"";
            return false;
        }
        AdNetworkSettings n;
        if (!ReadNetwork(entry["network"], what, false, n.network, error)) return false;
        // ApplyTo finds entries by network kind, so a repeated network would configure one entry
        // twice and put it into the start order twice.
        for (auto& earlier : out)
            if (earlier.network == n.network) {
                error = what + ": \"" + NetworkName(n.network) + "\" is listed twice";
                return false;
            }
        if (auto it = entry.find("disabled"); it != entry.end()) {
            // No conversion is made: 0, "false" or null is refused just like any other
            // non-boolean.
            if (!it->is_boolean()) {
                error = what + ": \"disabled\" must be true or false";
                return false;
            }
            n.disabled = it->get<bool>();
        }
        if (auto it = entry.find("android"); it != entry.end() && !ReadAdUnits(*it, n.android, what, error))
            return false;
        out.push_back(std::move(n));
    }
    return true;
}

// The index of the matching name is cast straight to BannerPosition, so kNames must keep the order
// of that enum's values; "BottomCenter", for example, gives 7. A value that is not a text ends in
// the same error as an unknown name.
bool ReadPosition(const json& value, const std::string& what, BannerPosition& out, std::string& error) {
    static constexpr const char* kNames[] = {"TopLeft",    "TopCenter",    "TopRight",
                                             "Centered",   "CenterLeft",   "CenterRight",
                                             "BottomLeft", "BottomCenter", "BottomRight"};
    if (value.is_string())
        for (int32_t i = 0; i < 9; ++i)
            if (value.get_ref<const std::string&>() == kNames[i]) {
                out = static_cast<BannerPosition>(i);
                return true;
            }
    error = what + ": \"position\" must be the name of one of the nine anchors";
    return false;
}

// A format missing from the file succeeds and keeps the network None, which Choose later treats as
// "no ad object". On failure `out` may be partly filled; Parse then drops the whole result.
bool ReadFormat(const json& formats, const char* key, const std::vector<AdNetworkSettings>& networks,
                AdFormatSettings& out, std::string& error) {
    auto it = formats.find(key);
    if (it == formats.end()) return true;
    const std::string what = std::string("format ") + key;
    if (!it->is_object()) {
        error = what + ": must be an object";
        return false;
    }
    if (auto n = it->find("network"); n != it->end()) {
        if (!ReadNetwork(*n, what, true, out.network, error)) return false;
        // None needs no listing. With only "admob" in "networks", a format naming "applovin" fails
        // here, and so does one naming any network when the list is absent.
        bool listed = out.network == AdvertiserType::None;
        for (auto& network : networks) listed = listed || network.network == out.network;
        if (!listed) {
            error = what + ": network \"" + NetworkName(out.network) + "\" is not in \"networks\"";
            return false;
        }
    }
    if (auto d = it->find("blockDuration"); d != it->end()) {
        // Read wide and bounded before narrowing: an out-of-range double does not fit a float.
        const double seconds = d->is_number() ? d->get<double>() : -1.0;
        // A value that is not a number was turned into -1 and fails the lower bound, so one test
        // covers both faults: 0 and 86400 pass, 86401 does not. The negated form also refuses a
        // NaN, for which both comparisons are false.
        if (!(seconds >= 0 && seconds <= kMaxBlockSeconds)) {
            error = what + ": \"blockDuration\" must be a number of seconds from 0 to a day";
            return false;
        }
        out.blockDuration = static_cast<float>(seconds);
    }
    if (auto p = it->find("position"); p != it->end()) {
        BannerPosition position{};
        if (!ReadPosition(*p, what, position, error)) return false;
        out.position = position;
    }
    return true;
}

template <class T>
void Choose(engine::Handle<T>& field, engine::Handle<T> TAdvertiser::*own, const AdFormatSettings& format,
            const char* what, const std::vector<engine::Handle<TAdvertiser>>& started) {
    field = nullptr;
    if (format.network == AdvertiserType::None) return;
    for (auto& entry : started) {
        if (!entry || entry->advertiserType() != format.network) continue;
        T* ad = (entry.Get()->*own).Get();
        // Leaves the search for the log line below: with one entry per network kind, no later
        // entry could match.
        if (!ad) break;
        field = ad;
        // Tests whether a duration was given, not its value, so a configured 0 is applied too.
        // Without one the ad object keeps its own.
        if (format.blockDuration) ad->refBlockDuration = FloatReference(*format.blockDuration);
        return;
    }
    engine::Log::Error(std::string("ads.json: no ") + what + " ad object of network \"" +
                       NetworkName(format.network) + "\"; the format stays absent");
}

}  // namespace

std::optional<AdSettings> AdSettings::Parse(std::string_view text, std::string& error) {
    json root;
    if (!engine::ParseJson(text, root, error)) return std::nullopt;
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AdSettings s;
    // Must come before the formats, since ReadFormat checks each network name against s.networks.
    if (auto it = root.find("networks"); it != root.end() && !ReadNetworks(*it, s.networks, error))
        return std::nullopt;
    if (auto it = root.find("formats"); it != root.end()) {
        if (!it->is_object()) {
            error = "\"formats\" must be an object";
            return std::nullopt;
        }
        if (!ReadFormat(*it, "appOpen", s.networks, s.appOpen, error) ||
            !ReadFormat(*it, "interstitial", s.networks, s.interstitial, error) ||
            !ReadFormat(*it, "banner", s.networks, s.banner, error) ||
            !ReadFormat(*it, "collapsibleBanner", s.networks, s.collapsibleBanner, error) ||
            !ReadFormat(*it, "mrec", s.networks, s.mrec, error) ||
            !ReadFormat(*it, "rewardedVideo", s.networks, s.rewardedVideo, error))
            return std::nullopt;
    }
    return s;
}

std::optional<AdSettings> AdSettings::LoadFile(const std::string& path) {
    std::string error;
    const auto text = engine::ReadConfigText(path, error);
    std::optional<AdSettings> settings;
    // The path is put in front of parse faults only; when reading fails, Parse is not called and
    // the message from ReadConfigText is logged as it came.
    if (text && !(settings = Parse(*text, error))) error = path + ": " + error;
    if (!settings)
        engine::Log::Error("cannot read the ad configuration: " + error + "; the game runs without ads");
    return settings;
}

// Has to run before KelboAdManager::Initialize, which builds the start chain and the hide and
// block lists from the fields set here.
void AdSettings::ApplyTo(KelboAdManager& manager, const std::vector<TAdvertiser*>& entries) const {
    manager.advertisers.clear();
    for (const AdNetworkSettings& n : networks) {
        TAdvertiser* entry = nullptr;
        // There is no early exit, so the last entry of a matching kind wins; null entries are
        // skipped.
        for (TAdvertiser* e : entries)
            if (e && e->advertiserType() == n.network) entry = e;
        if (!entry) {
            engine::Log::Error(std::string("ads.json: network \"") + NetworkName(n.network) +
                               "\" has no entry; it is not started");
            continue;
        }
        // The configuration must be in place before the network starts:
        // AdvertiserAppLovin::StartNetwork takes its SDK key from androidConfig. The asset gets a
        // copy, so these settings stay unchanged.
        entry->androidConfig = engine::Resources::Add(std::string("Ads/") + NetworkName(n.network),
                                                      std::make_unique<SOAdConfig>(n.android));
        // Only ever switches the flag on; "disabled": false leaves the entry's own flag as it is.
        if (n.disabled) entry->adDisabled = BoolReference(true);
        manager.advertisers.push_back(entry);
    }
    // These calls follow the loop because they search manager.advertisers. A format whose network
    // had no entry is therefore logged a second time, as a format without an ad object.
    Choose(manager.appOpen, &TAdvertiser::appOpen, appOpen, "app-open", manager.advertisers);
    Choose(manager.interstitial, &TAdvertiser::interstitial, interstitial, "interstitial",
           manager.advertisers);
    Choose(manager.banner, &TAdvertiser::banner, banner, "banner", manager.advertisers);
    Choose(manager.collapsibleBanner, &TAdvertiser::collapsibleBanner, collapsibleBanner,
           "collapsible banner", manager.advertisers);
    Choose(manager.MRec, &TAdvertiser::MRec, mrec, "MREC", manager.advertisers);
    Choose(manager.rewardedVideo, &TAdvertiser::rewardedVideo, rewardedVideo, "rewarded video",
           manager.advertisers);
}

}  // namespace Kelbo
