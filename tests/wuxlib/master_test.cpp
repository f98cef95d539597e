/*
 * Checks the static helpers of Master and the typed lookup of LoadSource against small hand-built
 * inputs. The text helpers need no engine, so they run as a plain table of results and expected
 * strings. The tests on the engine fixture build their own scene, input state or resource, then
 * compare returned pointers by identity or read back the changed values. Where input is involved,
 * a frame is stepped between each pointer call and the query that depends on it.
 */
#include "wuxlib/common/Master.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Resources.h"
#include "input/Input.h"
#include "render/SpriteRenderer.h"
#include "support/Fixture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"
#include "wuxlib/common/LoadSource.h"

using namespace engine;
using WUXLib::Master;

namespace {

// Carries no behaviour; it gives the searches a component type that no other object in these tests
// has unless it was added here.
struct Marker : Component {};
// Two sibling asset types, so a lookup can match the path and still fail on the type.
struct Config : Asset {};
struct OtherConfig : Asset {};

using MasterTest = testing_support::EngineTest;

TEST(MasterTimeTest, TimeTexts) {
    // The calls run while the table is built, so a failing row shows the two texts but not the
    // call behind them. ConvertSecond2 has no hour part: 3700 s is 61 min 40 s, and the minutes
    // wrap to give 01:40. ConvertMinute leaves out parts that are zero: 1625 = 1440 + 180 + 5
    // gives 1d 3h 5m, while 1445 skips the hours.
    const std::vector<std::pair<std::string, std::string>> table = {
        {Master::ConvertSecond(7), "07"},
        {Master::ConvertSecond(59), "59"},
        {Master::ConvertSecond(60), "01:00"},
        {Master::ConvertSecond(65), "01:05"},
        {Master::ConvertSecond(3599), "59:59"},
        {Master::ConvertSecond(3600), "01:00:00"},
        {Master::ConvertSecond(86399), "23:59:59"},
        {Master::ConvertSecond(86400), "1d 00:00:00"},
        {Master::ConvertSecond(86401), "1d 00:00:01"},
        {Master::ConvertSecond(-5), "00"},
        {Master::ConvertSecond2(3700), "01:40"},
        {Master::ConvertSecond2(59), "00:59"},
        {Master::ConvertSecondWithPara(7), "7s"},
        {Master::ConvertSecondWithPara(65), "01m 05s"},
        {Master::ConvertSecondWithPara(3600), "01h 00m 00s"},
        {Master::ConvertSecondWithPara(86399), "23h 59m 59s"},
        {Master::ConvertSecondWithPara(86400), "> 2 days"},
        {Master::ConvertMinute(45), "45m"},
        {Master::ConvertMinute(61), "1h 1m"},
        {Master::ConvertMinute(120), "2h"},
        {Master::ConvertMinute(150), "2h 30m"},
        {Master::ConvertMinute(1440), "1d"},
        {Master::ConvertMinute(1500), "1d 1h"},
        {Master::ConvertMinute(1445), "1d 5m"},
        {Master::ConvertMinute(1625), "1d 3h 5m"},
        {Master::ColorRichText("hi", "FF0000"), "<color=#FF0000>hi</color>"},
    };
    for (const auto& [got, want] : table) EXPECT_EQ(got, want);
}

TEST_F(MasterTest, ChildSearchAndObjectsOfTheActiveScene) {
    SceneManager::CreateScene("Game");
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", &root->transform());
    auto* hidden = GameObject::Create("target", &a->transform());
    // Inactive on purpose of the checks below: both the name search and the component search must
    // reach inactive objects.
    hidden->SetActive(false);
    // This one sits nearer the root than the hidden target, so a breadth-first search would return
    // it instead.
    GameObject::Create("target", &root->transform());  // later in depth-first order
    EXPECT_EQ(Master::GetChildByName(*root, "root"), root);
    EXPECT_EQ(Master::GetChildByName(*root, "target"), hidden);
    EXPECT_EQ(Master::GetChildByName(*root, "Target"), nullptr);

    auto* m1 = root->AddComponent<Marker>();
    auto* m2 = hidden->AddComponent<Marker>();
    auto* m3 = GameObject::Create("second root")->AddComponent<Marker>();
    SceneManager::CreateScene("Other");  // not the active scene
    GameObject::Create("elsewhere", nullptr);
    // The vector comparison fixes the order too: depth-first inside the first root, then the
    // second root.
    EXPECT_EQ(Master::FindAllObjectsOfType<Marker>(), (std::vector<Marker*>{m1, m2, m3}));
}

TEST_F(MasterTest, EventTriggerEntriesPerKind) {
    SceneManager::CreateScene("Game");
    auto* trigger = GameObject::Create("button")->AddComponent<EventTrigger>();
    std::vector<std::string> calls;
    // The returned value is kept because removal identifies the listener by it; two lambdas could
    // not be compared.
    auto first = Master::AddEventTriggerListener(*trigger, EventTriggerType::PointerDown,
                                                 [&](PointerEventData&) { calls.push_back("first"); });
    Master::AddEventTriggerListener(*trigger, EventTriggerType::PointerDown,
                                    [&](PointerEventData&) { calls.push_back("second"); });
    Master::AddEventTriggerListener(*trigger, EventTriggerType::PointerUp,
                                    [&](PointerEventData&) { calls.push_back("up"); });
    ASSERT_EQ(trigger->triggers.size(), 2u);  // one entry per kind
    PointerEventData data;
    trigger->OnPointerDown(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    Master::RemoveEventTriggerListener(*trigger, EventTriggerType::PointerDown, first);
    // A kind without an entry must be left without one. If this call added an empty Drag entry,
    // the size check after the next removal would see 2 instead of 1.
    Master::RemoveEventTriggerListener(*trigger, EventTriggerType::Drag, first);  // no such entry
    trigger->OnPointerDown(data);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    Master::RemoveAllEventTriggerListener(*trigger, EventTriggerType::PointerDown);
    ASSERT_EQ(trigger->triggers.size(), 1u);
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerType::PointerUp);
}

TEST_F(MasterTest, AlphaCanvasesAndPivot) {
    SceneManager::CreateScene("Game");
    auto* outer = GameObject::Create<RectTransform>("outer");
    auto* outerCanvas = outer->AddComponent<Canvas>();
    auto* inner = GameObject::Create<RectTransform>("inner", &outer->transform());
    auto* innerCanvas = inner->AddComponent<Canvas>();
    auto* leaf = GameObject::Create<RectTransform>("leaf", &inner->transform());
    auto* image = leaf->AddComponent<Image>();
    EXPECT_EQ(Master::GetTopmostCanvas(*image), outerCanvas);
    EXPECT_EQ(Master::GetNearestCanvas(*image), innerCanvas);
    // A disabled canvas does not count, so the search passes it and goes on up to the outer one.
    innerCanvas->SetEnabled(false);
    EXPECT_EQ(Master::GetNearestCanvas(*image), outerCanvas);
    auto* loose = GameObject::Create("loose")->AddComponent<Marker>();
    EXPECT_EQ(Master::GetTopmostCanvas(*loose), nullptr);

    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    Master::ChangeAlpha(*image, 0.25f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetColor({1, 0, 0, 1});
    Master::ChangeAlpha(*sprite, 0);
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0));

    auto& rt = static_cast<RectTransform&>(leaf->transform());
    rt.SetSizeDelta({200, 100});
    // With a horizontal scale of 2 the 200 wide rectangle covers 400. Moving the pivot by 0.5
    // across the width must therefore shift the position by 0.5 * 200 * 2 = 200; leaving out the
    // scale would shift it by 100 and the corners would move.
    rt.SetLocalScale({2, 1, 1});
    Vector3 before[4], after[4];
    rt.GetWorldCorners(before);
    Master::SetPivot(rt, {0, 1});
    rt.GetWorldCorners(after);
    EXPECT_EQ(rt.pivot(), Vector2(0, 1));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }
}

TEST_F(MasterTest, PlatformTests) {
    Screen::SetResolution(720, 1280);
    EXPECT_TRUE(Master::IsPortrait());
    Screen::SetResolution(1280, 720);
    EXPECT_FALSE(Master::IsPortrait());
    EXPECT_FALSE(Master::IsAndroid());  // the desktop build
    // Registered before the first frame, so that the frames stepped below also advance the input
    // state.
    Engine::AddSubsystem(&Input::subsystem());
    Frames(1);
    EXPECT_FALSE(Master::HasTouchScreen());
    Input::PointerDown(0, {10, 10});
    Frames(1);
    EXPECT_TRUE(Master::HasTouchScreen());
    Input::PointerUp(0, {10, 10});
    Frames(1);
    EXPECT_FALSE(Master::HasTouchScreen());  // lifted this frame
    Input::PointerDown(1, {20, 20});         // a finger
    Frames(1);
    EXPECT_TRUE(Master::HasTouchScreen());
    Input::PointerUp(1, {20, 20});
    Frames(1);
    EXPECT_FALSE(Master::HasTouchScreen());
}

TEST_F(MasterTest, LoadObjectFindsOnlyTheRequestedType) {
    // The resource store takes over the asset and hands back its raw pointer, which lets the next
    // check compare identity, not just type.
    auto* config = Resources::Add("Configs/main", std::make_unique<Config>());
    EXPECT_EQ(WUXLib::LoadSource::LoadObject<Config>("Configs/main"), config);
    // The path exists but holds another type, which must give null just as a missing path does.
    EXPECT_EQ(WUXLib::LoadSource::LoadObject<OtherConfig>("Configs/main"), nullptr);
    EXPECT_EQ(WUXLib::LoadSource::LoadObject<Config>("Configs/missing"), nullptr);
}

}  // namespace
