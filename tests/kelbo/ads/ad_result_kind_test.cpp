// The ad result as a shared-variable kind: the listener component the loading gates and analytics are
// wired with, and the variable's change test over every field.
#include <gtest/gtest.h>

#include "kelbo/ads/AdResultEvents.h"
#include "kelbo/ads/FakeAds.h"

using namespace Kelbo;
using namespace ads_test;

namespace {

// The listener component passes on the reports raised while its object is active. A separate log
// on the same event shows that the second report was raised too and just not forwarded.
TEST_F(AdTest, ListenerComponentForwardsReportsWhileEnabled) {
    auto* inter = Make<FakeInter>("inter");
    EventLog shows;
    inter->eventShowResult = &shows.event;
    inter->Init("inter-unit");
    auto* go = engine::GameObject::Create("gate");
    // The object is inactive while the event and the response are set, so the component is enabled
    // only once it is fully wired.
    go->SetActive(false);
    auto* listener = go->AddComponent<AdResultGameEventListener>();
    listener->_event = &shows.event;
    std::vector<std::string> placements;
    listener->_response.AddPersistentListener(
        WUXLib::Callback<const AdResult&>([&](const AdResult& r) { placements.push_back(r.placement); }));
    go->SetActive(true);

    inter->Show("game-loading", nullptr);
    go->SetActive(false);
    inter->Show("later", nullptr);
    EXPECT_EQ(placements, std::vector<std::string>{"game-loading"});
    EXPECT_EQ(shows.results.size(), 2u);
}

TEST(AdResultKindTest, VariableSignalsAChangeOfAnyField) {
    AdResultVariable variable;
    int changes = 0;
    variable.AddListener(WUXLib::Callback<const AdResult&>([&](const AdResult&) { ++changes; }));
    AdResult r;
    variable.Value(r);
    // Assigning a value equal to the current one is no change; a default result matches what a new
    // variable holds.
    EXPECT_EQ(changes, 0);
    r.revenue = 0.5f;
    variable.Value(r);
    r.errorMessage = "x";
    variable.Value(r);
    variable.Value(r);
    // The two changes are the revenue and the error message. The repeated assignment of the same
    // result adds none.
    EXPECT_EQ(changes, 2);
    AdResultReference reference(&variable);
    EXPECT_EQ(reference.Value().errorMessage, "x");
}

}  // namespace
