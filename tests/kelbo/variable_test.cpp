/*
 * Exercises typed variables from the outside: the tests assign, load or print values, then look at
 * the stored value, the listeners, the save store and the log. An assignment clamps the new value,
 * compares it with the stored one, fires the change event while the old value is still readable,
 * stores, and then raises the listeners that take no argument. The other ways in skip parts of
 * that path: SetValue does not store, SetBaseValue does not save, and Load tells no listener. Most
 * variables are registered under a path through the fixture, which hands back a plain pointer to
 * work with.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "kelbo/tessary/Tessary.h"
#include "save/SaveStore.h"
#include "support/Fixture.h"

using namespace Kelbo;
using engine::SaveStore;

namespace {

class VariableTest : public testing_support::EngineTest {
protected:
    template <class TVar>
    TVar* Make(const std::string& path) {
        // Ownership moves into the resource registry, so the tests must not delete the returned
        // pointer. The last part of the path serves as the name in messages: "vars/int0" is
        // reported as "int0".
        return engine::Resources::Add(path, std::make_unique<TVar>());
    }
};

// Counts what one assignment does.
struct Probe {
    // Payloads of the change event in the order they came; stays empty when the assignment changed
    // nothing.
    std::vector<int> changes;
    std::vector<int> raisedWith;  // the value the variable held when it was raised
};

TEST_F(VariableTest, AssignmentRulesTable) {
    struct Case {
        const char* what;
        bool readOnly, raiseWarning, clamped;
        // lo and hi matter only in rows with clamped set; the other rows leave them at 0 and still
        // store 7.
        int lo, hi, start, assign;
        int expected;
        std::optional<int> change;  // change event payload, if it fires
        // saved means that the key exists in the store afterwards, and warned that the read-only
        // message was logged.
        bool saved, warned;
    };
    // With min 10 and max 0 the test against min comes first. Assigning 5 is below 10 and gives
    // 10; assigning 12 is not below 10 but is above 0, so it gives 0. Swapping the two tests
    // inside the clamp would break these rows.
    const std::vector<Case> cases = {
        {"plain change", false, true, false, 0, 0, 5, 7, 7, 7, true, false},
        {"same value again", false, true, false, 0, 0, 5, 5, 5, std::nullopt, false, false},
        {"clamped above", false, true, true, 0, 10, 5, 12, 10, 10, true, false},
        {"clamped from the bound", false, true, true, 0, 10, 10, 12, 10, std::nullopt, false, false},
        {"clamped below", false, true, true, 0, 10, 5, -3, 0, 0, true, false},
        {"inverted bounds, below min", false, true, true, 10, 0, 5, 5, 10, 10, true, false},
        {"inverted bounds, not below min", false, true, true, 10, 0, 5, 12, 0, 0, true, false},
        {"read-only with warning", true, true, false, 0, 0, 5, 9, 5, std::nullopt, false, true},
        {"read-only, quiet", true, false, false, 0, 0, 5, 9, 5, std::nullopt, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        // A key of its own for each row keeps HasKey from finding an entry that an earlier row
        // saved.
        const std::string key = "case" + std::to_string(n);
        auto* v = Make<IntVariable>("vars/int" + std::to_string(n++));
        // The start value is set before any listener is attached, so the probe counts nothing but
        // the assignment under test.
        v->SetAuthoredValue(c.start);
        v->SetReadOnly(c.readOnly);
        v->SetRaiseWarning(c.raiseWarning);
        v->SetClamp(c.clamped, c.lo, c.hi);
        // The default -1 is not an expected result in any row, so a missing entry cannot pass for
        // a saved one in the Load check below.
        v->SetSaveLoad(true, key, -1);
        Probe p;
        v->AddListener(WUXLib::Callback<const int&>([&](int x) { p.changes.push_back(x); }));
        v->AddListener(WUXLib::Callback<>([&] { p.raisedWith.push_back(v->Value()); }));

        // The comparison uses the clamped value. In "clamped from the bound", 12 becomes 10, which
        // equals the stored 10, so there is no change event and no save; in "clamped above" the
        // same 10 differs from 5, so both happen.
        v->Value(c.assign);
        EXPECT_EQ(v->Value(), c.expected);
        // Comparing whole lists also catches a change event that fires twice or fires when it
        // should not.
        EXPECT_EQ(p.changes, c.change ? std::vector<int>{*c.change} : std::vector<int>{});
        EXPECT_EQ(p.raisedWith, std::vector<int>{c.expected});  // raised once, always, after storing
        EXPECT_EQ(SaveStore::Default().HasKey(key), c.saved);
        if (c.saved) {
            EXPECT_EQ(SaveStore::Default().Load(key, -1), c.expected);
        }
        // n was already advanced when the variable was made, hence n - 1 for its name. The log was
        // cleared at the top of the loop, so a warning from an earlier row cannot count here.
        EXPECT_EQ(
            log->Contains("Tried to set value on int" + std::to_string(n - 1) + ", but value is readonly!",
                          engine::LogLevel::Warning),
            c.warned);
    }
}

// NaN over NaN is the same value, for both floating kinds: no change event and no save, but a raise as on
// every assignment; leaving NaN is a change.
template <class TVariable>
class FloatingVariableTest : public VariableTest {};
using FloatingVariables = ::testing::Types<FloatVariable, DoubleVariable>;
// Runs the test below once for float and once for double, with TypeParam as the variable class.
TYPED_TEST_SUITE(FloatingVariableTest, FloatingVariables);

TYPED_TEST(FloatingVariableTest, NaNAssignedOverNaNIsNoChange) {
    using T = std::decay_t<decltype(std::declval<TypeParam&>().Value())>;
    // NaN compares unequal to itself under ==, so a plain comparison would report a change on
    // every assignment of NaN over NaN.
    const T nan = std::numeric_limits<T>::quiet_NaN();
    // The base class depends on the template parameter, so Make has to be reached through this,
    // and the template keyword lets the compiler read the angle bracket as an argument list.
    auto* v = this->template Make<TypeParam>("vars/ratio");
    v->SetAuthoredValue(nan);
    v->SetSaveLoad(true, "ratio", T{1});
    int changes = 0, raised = 0;
    v->AddListener(WUXLib::Callback<const T&>([&](const T&) { ++changes; }));
    v->AddListener(WUXLib::Callback<>([&] { ++raised; }));

    v->Value(nan);
    // An equality check would fail even when the value is right, because NaN equals nothing.
    EXPECT_TRUE(std::isnan(v->Value()));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(SaveStore::Default().HasKey("ratio"));
    EXPECT_EQ(raised, 1);

    v->Value(T{2});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SaveStore::Default().HasKey("ratio"));
}

TEST_F(VariableTest, ChangeEventSeesTheOldValueAndListenersTheNew) {
    auto* v = Make<StringVariable>("vars/name");
    v->SetAuthoredValue("old");
    std::string seenByChange, seenByListener, payload;
    // This handler runs in the middle of the assignment. Code that needs the new value here must
    // take it from the argument, since reading the variable still gives "old".
    v->changeEvent().AddPersistentListener([&](const std::string& s) {
        payload = s;
        seenByChange = v->Value();
    });
    v->AddListener(WUXLib::Callback<>([&] { seenByListener = v->Value(); }));
    v->Value("new");
    EXPECT_EQ(payload, "new");
    EXPECT_EQ(seenByChange, "old");
    EXPECT_EQ(seenByListener, "new");
}

TEST_F(VariableTest, SetValueReportsWithoutStoring) {
    auto* v = Make<FloatVariable>("vars/speed");
    v->SetClamp(true, 0.0f, 1.0f);
    int changes = 0;
    v->AddListener(WUXLib::Callback<const float&>([&](float) { ++changes; }));
    // 3 is clamped to 1, which differs from the stored 0, so the change event fires although the
    // variable keeps 0. Storing the returned value is left to the caller.
    EXPECT_FLOAT_EQ(v->SetValue(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(v->Value(), 0.0f);  // not stored
    EXPECT_EQ(changes, 1);
    // This overload reads the value out of another variable. Its 0 lies within the bounds and
    // equals what is stored.
    FloatVariable other;
    other.SetAuthoredValue(0.0f);
    EXPECT_FLOAT_EQ(v->SetValue(other), 0.0f);
    EXPECT_EQ(changes, 1);  // same as stored: no change event
}

TEST_F(VariableTest, RemoveAllClearsRuntimeListenersButNotAuthoredResponses) {
    auto* v = Make<IntVariable>("vars/count");
    int authored = 0, runtime = 0, raised = 0;
    v->changeEvent().AddPersistentListener([&](int) { ++authored; });
    v->AddListener(WUXLib::Callback<const int&>([&](int) { ++runtime; }));
    v->AddListener(WUXLib::Callback<>([&] { ++raised; }));
    // Drops both kinds of listener added with AddListener, with and without an argument. The
    // response added straight to the change event stays and still hears the 4.
    v->RemoveAll();
    v->Value(4);
    EXPECT_EQ(authored, 1);
    EXPECT_EQ(runtime, 0);
    EXPECT_EQ(raised, 0);
}

TEST_F(VariableTest, UntypedValueChecksTheKindAndDoesNotSave) {
    auto* v = Make<IntVariable>("vars/lives");
    // Saving is switched on so that the missing key at the end can be put down to the untyped
    // setter alone.
    v->SetSaveLoad(true, "lives");
    v->SetAuthoredValue(3);
    int raised = 0;
    v->AddListener(WUXLib::Callback<>([&] { ++raised; }));
    // The kind is checked before anything is touched: after the throw the value is still 3 and
    // nothing was raised.
    EXPECT_THROW(v->SetBaseValue(std::any(std::string("x"))), std::bad_any_cast);
    EXPECT_EQ(v->Value(), 3);
    EXPECT_EQ(raised, 0);

    // any_cast needs the exact type and does no conversion, so the box has to hold an int32_t.
    v->SetBaseValue(std::any(int32_t{8}));
    EXPECT_EQ(v->Value(), 8);
    EXPECT_EQ(std::any_cast<int32_t>(v->BaseValue()), 8);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(SaveStore::Default().HasKey("lives"));
    EXPECT_EQ(v->Type(), typeid(int32_t));
}

TEST_F(VariableTest, LoadIsSilentAndFallsBackToTheDefault) {
    auto* v = Make<IntVariable>("vars/best");
    v->SetSaveLoad(true, "best", 42);
    // The current value 1 differs from both the default 42 and the saved 17, so each Load has to
    // replace it to pass.
    v->SetAuthoredValue(1);
    int notified = 0;
    v->AddListener(WUXLib::Callback<const int&>([&](int) { ++notified; }));
    v->AddListener(WUXLib::Callback<>([&] { ++notified; }));
    v->Load();
    EXPECT_EQ(v->Value(), 42);
    // Writes to the store directly, so the second Load finds 17 without the variable having been
    // assigned.
    SaveStore::Default().Save("best", 17);
    v->Load();
    EXPECT_EQ(v->Value(), 17);
    EXPECT_EQ(notified, 0);
    EXPECT_FALSE(log->Contains("best"));  // nothing logged for a missing key either
}

TEST_F(VariableTest, EveryStorableKindRoundTripsThroughTheStore) {
    // The type of value picks the variable class, so the arguments are spelled with exact types; a
    // bare 250 would test int instead of uint8_t.
    auto roundTrip = [this](auto value, auto other, const std::string& key) {
        using V = Variable<decltype(value)>;
        auto* saved = Make<V>("vars/save-" + key);
        saved->SetSaveLoad(true, key);
        // The assignment itself writes the entry, and it does so only on a change. A value equal
        // to the variable's initial one would leave the store empty.
        saved->Value(value);
        auto* loaded = Make<V>("vars/load-" + key);
        // other is the fallback for a missing entry, so it must differ from value, or a failed
        // load would look like a success.
        loaded->SetSaveLoad(true, key, other);
        loaded->Load();
        EXPECT_TRUE(KindTraits<decltype(value)>::Equal(loaded->Value(), value)) << key;
    };
    roundTrip(true, false, "bool");
    roundTrip(uint8_t{250}, uint8_t{0}, "byte");
    // char, int8_t and uint8_t are three distinct types in C++, so each needs its own round trip.
    roundTrip('z', 'a', "char");
    roundTrip(int16_t{-30000}, int16_t{0}, "short");
    roundTrip(uint16_t{65000}, uint16_t{0}, "ushort");
    roundTrip(int32_t{-5}, int32_t{0}, "int");
    // Above 2147483647, the largest int32_t, so it would come back wrong if it passed through a
    // signed 32-bit number.
    roundTrip(uint32_t{4000000000u}, uint32_t{0}, "uint");
    roundTrip(int64_t{-9000000000000LL}, int64_t{0}, "long");
    // Above the largest int64_t, about 9.22e18, which catches storage that goes through a signed
    // 64-bit number.
    roundTrip(uint64_t{18000000000000000000ULL}, uint64_t{0}, "ulong");
    roundTrip(int8_t{-100}, int8_t{0}, "sbyte");
    roundTrip(0.25f, 0.0f, "float");
    // Far below the smallest float, so passing through float would turn it into 0.
    roundTrip(1e-300, 0.0, "double");
    roundTrip(std::string("héllo"), std::string(), "string");
    roundTrip(engine::Vector2(1.5f, -2), engine::Vector2(), "vector2");
    roundTrip(engine::Vector3(1, 2, 3), engine::Vector3(), "vector3");
    roundTrip(engine::Quaternion(0, 0, 1, 0), engine::Quaternion(), "quaternion");
    roundTrip(engine::Color(0.1f, 0.2f, 0.3f, 0.4f), engine::Color(), "color");
    roundTrip(engine::Vector4(1, -2, 3.5f, 4), engine::Vector4(), "vector4");
    roundTrip(engine::Color32{250, 1, 128, 255}, engine::Color32{}, "color32");
    // Sets layers 0 and 31. The top bit makes the int negative, and it must survive the store.
    roundTrip(engine::LayerMask{static_cast<int>(0x80000001u)}, engine::LayerMask{}, "layermask");
}

// The kinds beyond the game's own: each with its variable and reference, a collection where the kind has
// one, and an event and listener for the four-component vector.
TEST_F(VariableTest, EditorKindsCarryTheirValuesAndEvents) {
    engine::SceneManager::CreateScene("Game");
    auto* curve = Make<AnimationCurveVariable>("vars/curve");
    int changes = 0;
    curve->AddListener(WUXLib::Callback<const engine::AnimationCurve&>([&](auto&) { ++changes; }));
    curve->Value(engine::AnimationCurve{{0, 0}, {1, 2}});
    curve->Value(engine::AnimationCurve{{0, 0}, {1, 2}});  // equal keys: no change
    EXPECT_EQ(changes, 1);
    curve->Value(engine::AnimationCurve{{0, 0}, {1, 3}});
    EXPECT_EQ(changes, 2);
    // Halfway between the keys (0, 0) and (1, 3) the value is 1.5.
    EXPECT_FLOAT_EQ(curve->Value().Evaluate(0.5f), 1.5f);

    auto* mask = Make<LayerMaskVariable>("vars/mask");
    LayerMaskReference maskRef;
    maskRef.SetVariable(mask);
    // Written through the reference and read back from the variable it points to. 0b101 sets bits
    // 0 and 2, so layer 2 is in and layer 1 is out, and the mask prints as 5 further down.
    maskRef.Value(engine::LayerMask{0b101});
    EXPECT_TRUE(mask->Value().Contains(2));
    EXPECT_FALSE(mask->Value().Contains(1));

    auto* corner = Make<Vector4Variable>("vars/corner");
    auto* cornerEvent = Make<Vector4GameEvent>("events/corner");
    auto* go = engine::GameObject::Create("listener");
    // The object stays inactive until the event and the response are in place, so the listener
    // becomes active fully wired.
    go->SetActive(false);
    auto* listener = go->AddComponent<Vector4GameEventListener>();
    listener->_event = cornerEvent;
    std::vector<engine::Vector4> heard;
    listener->_response.AddListener([&](const engine::Vector4& v) { heard.push_back(v); });
    go->SetActive(true);
    cornerEvent->Raise(engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(heard, std::vector<engine::Vector4>{engine::Vector4(1, 2, 3, 4)});
    corner->Value(engine::Vector4(0.5f, 0, 0, 1));

    Color32Collection colours;
    colours.Add(engine::Color32{1, 2, 3, 4});
    SceneCollection scenes;
    scenes.Add({"GamePlay", 1, true});
    EXPECT_EQ(colours.Count(), 1u);
    EXPECT_EQ(scenes[0]._sceneName, "GamePlay");

    const std::vector<std::pair<std::string, std::string>> table = {
        {corner->ToString(), "(0.50, 0.00, 0.00, 1.00)"},
        {Color32Variable().ToString(), "RGBA(0, 0, 0, 0)"},
        {mask->ToString(), "5"},
        {curve->ToString(), "AnimationCurve"},
    };
    for (auto& [got, want] : table) EXPECT_EQ(got, want);
}

TEST_F(VariableTest, TextForms) {
    engine::SceneManager::CreateScene("Game");
    IntVariable i;
    i.SetAuthoredValue(-5);
    FloatVariable f;
    f.SetAuthoredValue(0.5f);
    BoolVariable b;
    b.SetAuthoredValue(true);
    Vector2Variable v2;
    v2.SetAuthoredValue({1, 2.5f});
    GameObjectVariable go;
    auto* obj = engine::GameObject::Create("hero");
    go.SetAuthoredValue(obj);
    // Taken while the object lives: once it is destroyed, the same variable prints "null", as the
    // table checks.
    const std::string heroText = go.ToString();
    engine::Object::DestroyImmediate(obj);
    // Floats print in their short form, vector parts with two decimals, and true as "True".
    const std::vector<std::pair<std::string, std::string>> table = {
        {i.ToString(), "-5"},
        {f.ToString(), "0.5"},
        {b.ToString(), "True"},
        {v2.ToString(), "(1.00, 2.50)"},
        {heroText, "hero"},
        {go.ToString(), "null"},
        {GameObjectVariable().ToString(), "null"},
    };
    for (auto& [got, want] : table) EXPECT_EQ(got, want);
}

TEST_F(VariableTest, ObjectValuesCompareSafelyWithNullAndDestroyedObjects) {
    engine::SceneManager::CreateScene("Game");
    auto* v = Make<GameObjectVariable>("vars/target");
    int changes = 0;
    v->AddListener(WUXLib::Callback<const engine::Handle<engine::GameObject>&>([&](auto&) { ++changes; }));
    v->Value(nullptr);  // null over null: no change
    EXPECT_EQ(changes, 0);
    auto* obj = engine::GameObject::Create("target");
    // Null to a live object is a change, the only one this test expects.
    v->Value(obj);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(v->Value().Get(), obj);
    engine::Object::DestroyImmediate(obj);
    // The variable still refers to the destroyed object here, yet the comparison treats that as
    // null, so the count stays at 1.
    v->Value(nullptr);  // a destroyed object counts as null
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(v->Value().Get(), nullptr);
}

TEST_F(VariableTest, SoundClipsCompareByIdentity) {
    auto* v = Make<AudioClipVariable>("vars/music");
    int changes = 0;
    v->AddListener(WUXLib::Callback<const std::shared_ptr<engine::AudioClip>&>([&](auto&) { ++changes; }));
    auto clip = engine::AudioClip::Create("theme", std::vector<float>(8, 0.0f));
    v->Value(clip);
    // The same clip again is no change, while going from the clip to null below is one.
    v->Value(clip);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(v->ToString(), "theme");
    v->Value(nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(v->ToString(), "null");
}

TEST_F(VariableTest, SceneVariableIsAlwaysReadOnlyAndObjectsAreNotStored) {
    auto* scene = Make<SceneVariable>("vars/scene");
    scene->SetAuthoredValue({"GamePlay", 2, true});
    // SetReadOnly was not called, so the refusal comes from the kind itself. Only the authored
    // value gets through.
    scene->Value({"Other", 3, false});
    EXPECT_TRUE(scene->ReadOnly());
    EXPECT_EQ(scene->Value()._sceneName, "GamePlay");
    EXPECT_TRUE(log->Contains("Tried to set value on scene", engine::LogLevel::Warning));

    auto* obj = Make<GameObjectVariable>("vars/held");
    obj->SetSaveLoad(true, "held");
    // Saving an object reference logs an error and leaves the store without the key, even with
    // saving switched on.
    obj->Save();
    EXPECT_FALSE(SaveStore::Default().HasKey("held"));
    EXPECT_TRUE(log->Contains("cannot be saved", engine::LogLevel::Error));
}

}  // namespace
