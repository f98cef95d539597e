/*
 * Checks references, which hold either a constant or a link to a variable, and collections, which
 * write themselves to the save store when changed. The tests compare the in-memory value with what
 * the store returns, to show which operations save and which do not. Assets marked with the same
 * key share one stored entry, so one object can save and another load it.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "kelbo/tessary/Tessary.h"
#include "save/SaveStore.h"
#include "support/Fixture.h"

using namespace Kelbo;
using engine::SaveStore;

namespace {

using ReferenceTest = testing_support::EngineTest;

TEST_F(ReferenceTest, ConstantAndVariableModes) {
    auto* var = engine::Resources::Add("vars/score", std::make_unique<IntVariable>());
    var->SetSaveLoad(true, "score");
    var->SetAuthoredValue(3);

    // With neither a constant nor a variable, reading gives the default 0 and the reference
    // reports itself undefined.
    IntReference unset;
    EXPECT_FALSE(unset.IsValueDefined());
    EXPECT_EQ(unset.Value(), 0);
    unset.Value(9);  // no variable: becomes a constant
    EXPECT_TRUE(unset.useConstant());
    EXPECT_EQ(unset.Value(), 9);

    IntReference constant(5);
    EXPECT_TRUE(constant.useConstant());
    constant.SetVariable(var);  // constant mode wins over the variable
    EXPECT_EQ(constant.Value(), 5);
    // Changes the reference's own constant to 6; the variable attached to it keeps its 3.
    constant.Value(6);
    EXPECT_EQ(var->Value(), 3);

    IntReference wired(var);
    EXPECT_TRUE(wired.IsValueDefined());
    EXPECT_EQ(wired.Value(), 3);
    int raised = 0;
    wired.AddListener(WUXLib::Callback<>([&] { ++raised; }));
    // In variable mode the write goes to the variable, which raises its event and saves under
    // "score". The reference stays in variable mode.
    wired.Value(11);  // forwarded with every effect of an assignment
    EXPECT_EQ(var->Value(), 11);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(SaveStore::Default().Load("score", 0), 11);
    EXPECT_FALSE(wired.useConstant());

    IntReference copy = wired.CreateCopy();
    // The copy points at the same variable instead of freezing its value, so its text is the
    // variable's current 11.
    EXPECT_EQ(copy.variable(), var);
    EXPECT_EQ(copy.ToString(), "11");

    IntReference listenerless;
    listenerless.AddListener(WUXLib::Callback<>([&] { ++raised; }));  // no variable: ignored
    var->Value(12);
    // The increase from 1 to 2 comes from the callback that went through the wired reference to
    // the variable. Had the reference without a variable kept its callback too, the count would be
    // 3.
    EXPECT_EQ(raised, 2);
}

using CollectionTest = testing_support::EngineTest;

TEST_F(CollectionTest, ChangesSaveOnlyWhenTheListIsReached) {
    auto* c = engine::Resources::Add("lists/ids", std::make_unique<IntCollection>());
    c->SetSaveLoad(true, "ids");
    // The fallback {-1} tells a missing entry apart from a stored empty list, which the first
    // check below depends on.
    auto stored = [] { return SaveStore::Default().Load("ids", std::vector<int>{-1}); };

    c->Clear();  // empty already, still saves
    EXPECT_EQ(stored(), std::vector<int>{});
    c->Add(4);
    c->Add(7);
    EXPECT_EQ(stored(), (std::vector<int>{4, 7}));
    // Deleting the entry makes any later save visible, since a save would bring the key back.
    // Adding a duplicate and removing an absent value must both leave it missing.
    SaveStore::Default().DeleteKey("ids");
    c->Add(4);  // already there: nothing, not even a save
    c->Remove(99);
    EXPECT_FALSE(SaveStore::Default().HasKey("ids"));

    // Starting from {4, 7}, the insert gives {1, 4, 7}, setting index 2 gives {1, 4, 8}, and
    // removing index 1 gives {1, 8}.
    c->Insert(0, 1);
    c->Set(2, 8);
    c->RemoveAt(1);
    EXPECT_EQ(c->ToArray(), (std::vector<int>{1, 8}));
    EXPECT_EQ(stored(), (std::vector<int>{1, 8}));
    c->Remove(1);
    EXPECT_EQ(stored(), std::vector<int>{8});

    c->SetBase(0, std::any(int32_t{5}));  // untyped write: no save
    EXPECT_EQ((*c)[0], 5);
    EXPECT_EQ(stored(), std::vector<int>{8});
    // The untyped write needs the exact element type: a double is not converted to an int but
    // throws. The untyped search merely answers false for a wrong type.
    EXPECT_THROW(c->SetBase(0, std::any(2.0)), std::bad_any_cast);
    EXPECT_TRUE(c->ContainsBase(std::any(int32_t{5})));
    EXPECT_FALSE(c->ContainsBase(std::any(std::string("5"))));
    EXPECT_EQ(c->ToString(), "Collection<Int32>(1)");
    EXPECT_EQ(c->IndexOf(5), 0);
    EXPECT_EQ(c->IndexOf(6), -1);
}

TEST_F(CollectionTest, IndexesOutsideTheListThrow) {
    StringCollection c;
    c.Add("a");
    EXPECT_THROW(c[1], std::out_of_range);
    EXPECT_THROW(c.Set(1, "b"), std::out_of_range);
    EXPECT_THROW(c.RemoveAt(1), std::out_of_range);
    // Insert accepts an index equal to the count, here 1, and rejects anything beyond it. Access,
    // Set and RemoveAt need an existing element, so 1 is already too high for them.
    EXPECT_THROW(c.Insert(2, "b"), std::out_of_range);
    EXPECT_THROW(c.GetBase(5), std::out_of_range);
    c.Insert(1, "b");  // at the end is allowed
    EXPECT_EQ(c.ToArray(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(CollectionTest, LoadReplacesTheListOrEmptiesIt) {
    auto* saved = engine::Resources::Add("lists/names", std::make_unique<StringCollection>());
    saved->SetSaveLoad(true, "names");
    saved->Add("ann");
    saved->Add("bo");

    auto* loaded = engine::Resources::Add("lists/names2", std::make_unique<StringCollection>());
    loaded->SetAuthoredList({"authored"});
    // Uses the key of the other collection, so loading brings in "ann" and "bo" and drops the
    // authored entry instead of appending to it.
    loaded->SetSaveLoad(true, "names");
    loaded->Load();
    EXPECT_EQ(loaded->ToArray(), (std::vector<std::string>{"ann", "bo"}));

    // Loading a key with no stored entry empties the list; neither the previous contents nor the
    // authored list come back.
    loaded->SetSaveLoad(true, "nothing-here");
    loaded->Load();
    EXPECT_EQ(loaded->Count(), 0u);

    Vector2Collection points;
    points.SetSaveLoad(true, "points");
    points.Add({1, 2});
    points.Add({3, 4});
    Vector2Collection back;
    back.SetSaveLoad(true, "points");
    back.Load();
    EXPECT_EQ(back.ToArray(), (std::vector<engine::Vector2>{{1, 2}, {3, 4}}));
}

}  // namespace
