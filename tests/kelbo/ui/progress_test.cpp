// Progress bars: values accepted and refused, the group's mean, and how many step lamps a value lights.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "kelbo/ui/Progress.h"
#include "kelbo/ui/ProgressGroup.h"
#include "kelbo/ui/UIProgressStaticElements.h"
#include "support/Fixture.h"

using namespace Kelbo;

namespace {

// Feeds values to progress bars, to a group over two bars and to a row of lamps, then compares
// what they report or light. The group and the lamps are built on an inactive object, filled, and
// only then activated, so they are first enabled with their members in place. Bars start on the
// first frame, which is why the tests that use them step a frame before they rely on a value. The
// static index function is checked on its own, without a scene.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class ProgressTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Progress");
    }
    // The listener keeps the raw pointer, so the vector must stay alive as long as the bar can
    // report.
    Progress* MakeBar(std::vector<float>* heard) {
        auto* bar = engine::GameObject::Create("bar")->AddComponent<Progress>();
        bar->onValueChanged.AddListener(WUXLib::Callback<float>([heard](float v) { heard->push_back(v); }));
        return bar;
    }
};

TEST_F(ProgressTest, BarStartsAtZeroAcceptsZeroToOneAndDropsEverythingElse) {
    std::vector<float> heard;
    Progress* bar = MakeBar(&heard);
    bar->Value(0.7f);
    Frames(1);  // Start: back to 0, said
    EXPECT_EQ(bar->Value(), 0);
    // The repeated 0.25 is heard twice, so equal values are not filtered. The four refused values
    // leave no entry, and the final 0.5 shows that a refusal does not block later values.
    for (float v : {0.25f, 0.25f, 1.0f, 1.0001f, -0.01f, kNaN, kInf, 0.5f}) bar->Value(v);
    EXPECT_EQ(heard, (std::vector<float>{0.7f, 0, 0.25f, 0.25f, 1.0f, 0.5f}));
    EXPECT_EQ(bar->Value(), 0.5f);
}

TEST_F(ProgressTest, GroupReportsTheMeanWheneverAMemberReportsWhileEnabled) {
    std::vector<float> ignored, group;
    Progress* a = MakeBar(&ignored);
    Progress* b = MakeBar(&ignored);
    auto* go = engine::GameObject::Create("group");
    go->SetActive(false);
    auto* g = go->AddComponent<ProgressGroup>();
    g->progresses = {a, b};
    g->onValueChanged.AddListener(WUXLib::Callback<float>([&](float v) { group.push_back(v); }));
    go->SetActive(true);
    Frames(1);
    // Drops what the group reported while the bars started and went back to 0.
    group.clear();
    a->Value(0.2f);
    b->Value(0.6f);
    // After the first call b is still 0, so the mean is (0.2 + 0) / 2 = 0.1; after the second it
    // is 0.4.
    EXPECT_EQ(group, (std::vector<float>{0.1f, (0.2f + 0.6f) / 2}));
    go->SetActive(false);
    a->Value(1);
    EXPECT_EQ(group.size(), 2u) << "a disabled group reports nothing";
    // Reading the value still works while disabled and uses the members' current values: (1 + 0.6)
    // / 2 = 0.8.
    EXPECT_EQ(g->Value(), 0.8f);
}

struct LampCase {
    const char* name;
    float value;
    int lit;  // of four
};

class StaticElementsTest : public ProgressTest, public testing::WithParamInterface<LampCase> {};

TEST_P(StaticElementsTest, LightsTheLampsTheValueReaches) {
    auto* go = engine::GameObject::Create("lamps");
    go->SetActive(false);
    auto* lamps = go->AddComponent<UIProgressStaticElements>();
    for (int i = 0; i < 4; ++i)
        lamps->elements.push_back(engine::GameObject::Create("lamp", &go->transform()));
    go->SetActive(true);
    lamps->SetValue(GetParam().value);
    int lit = 0;
    for (auto& e : lamps->elements) lit += e->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, GetParam().lit);
    // The lit ones come first.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lamps->elements[static_cast<size_t>(i)]->activeSelf(), i < lit) << i;
}

// With four lamps a step is 0.25, so 0.5 gives last index 2 and three lit lamps, and 0 gives index
// 0 and one. At 1 the index would be 4, past the last lamp, and all four light.
INSTANTIATE_TEST_SUITE_P(Values, StaticElementsTest,
                         testing::Values(LampCase{"Zero", 0, 1}, LampCase{"Quarter", 0.25f, 2},
                                         LampCase{"Half", 0.5f, 3}, LampCase{"ThreeQuarters", 0.75f, 4},
                                         LampCase{"One", 1, 4}, LampCase{"Negative", -0.1f, 0},
                                         LampCase{"AboveOne", 1.5f, 4}, LampCase{"NaN", kNaN, 0},
                                         LampCase{"Infinite", kInf, 0}, LampCase{"Huge", 3e9f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StaticElementsIndexTest, IsComputedInSinglePrecision) {
    // 0.7 over ten steps of 0.1 is 7 in single precision; 0.7f * 10 in double is 6.9999998.
    EXPECT_EQ(UIProgressStaticElements::LastLitIndex(0.7f, 10), 7);
    // A step is one third here: 0.6 / 0.333 is 1.8, cut down to 1.
    EXPECT_EQ(UIProgressStaticElements::LastLitIndex(0.6f, 3), 1);
}

}  // namespace
