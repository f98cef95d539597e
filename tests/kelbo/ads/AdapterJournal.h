#pragma once
// What the real adapters reported, as one readable line per report in the order raised, across the four
// result events: "load Success", "load Failed 3 No fill", "show Success p AdMob", "reward p AdMob",
// "paid 0.0025 AdMob". Also notes on which thread each report was raised.
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kelbo/ads/TAd.h"
#include "kelbo/ads/TAdRewardedVideo.h"

namespace ads_test {

class AdapterJournal {
public:
    AdapterJournal() {
        Listen(load, "load");
        Listen(show, "show");
        Listen(reward, "reward");
        Listen(paid, "paid");
    }
    // Wires an ad object's events to this journal.
    void Attach(Kelbo::TAd& ad) {
        ad.eventLoadResult = &load;
        ad.eventShowResult = &show;
        ad.eventPaidResult = &paid;
        if (auto* rewarded = dynamic_cast<Kelbo::TAdRewardedVideo*>(&ad))
            rewarded->eventReceivedRewardResult = &reward;
    }
    // The lines since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    bool AllOnThisThread() const {
        for (auto id : threads)
            if (id != std::this_thread::get_id()) return false;
        return true;
    }

    Kelbo::AdResultGameEvent load, show, reward, paid;
    std::vector<Kelbo::AdResult> results;  // every report, in order
    std::vector<std::string> lines;

private:
    void Listen(Kelbo::AdResultGameEvent& event, std::string kind) {
        event.AddListener(WUXLib::Callback<const Kelbo::AdResult&>([this, kind](const Kelbo::AdResult& r) {
            results.push_back(r);
            threads.push_back(std::this_thread::get_id());
            lines.push_back(Line(kind, r));
        }));
    }
    static std::string Line(const std::string& kind, const Kelbo::AdResult& r) {
        std::ostringstream out;
        out << kind;
        if (kind == "paid")
            out << ' ' << r.revenue;
        else if (kind != "reward")
            out << ' ' << Kelbo::ToString(r.type);
        for (const std::string* text : {&r.errorCode, &r.errorMessage, &r.placement, &r.networkName})
            if (!text->empty()) out << ' ' << *text;
        return out.str();
    }
    std::vector<std::thread::id> threads;
};

}  // namespace ads_test
