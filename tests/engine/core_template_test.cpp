// Template objects: outside every scene, dormant, copied by Instantiate.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "support/Fixture.h"

namespace {

// The count is static and shared by all instances, so the test can read it without reaching into
// the template or its copy.
class Counter : public engine::Component {
public:
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

class TemplateObjectTest : public testing_support::EngineTest {};

TEST_F(TemplateObjectTest, LivesOutsideEveryScene_NeverWakes_AndCopiesThroughItsPrefab) {
    engine::SceneManager::CreateScene("Test");
    Counter::awakes = 0;
    // The prefab is handed over with its unique_ptr; the returned pointer is a plain reference to
    // it. The builder makes two Counters, one on the root and one on a child.
    auto* prefab = engine::Resources::Add(
        "Things/Thing", std::make_unique<engine::Prefab>("Thing", [](engine::GameObject& go) {
            go.AddComponent<Counter>();
            engine::GameObject::Create("Child", &go.transform())->AddComponent<Counter>();
        }));
    engine::GameObject* tmpl = prefab->templateObject();
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(prefab->templateObject(), tmpl);  // built once
    EXPECT_EQ(tmpl->scene(), nullptr);
    EXPECT_FALSE(tmpl->activeInHierarchy());
    // Switching off and on would wake an ordinary object's components, and the two frames give a
    // late Awake its chance; the count must still be 0.
    tmpl->SetActive(false);
    tmpl->SetActive(true);
    Frames(2);
    EXPECT_EQ(Counter::awakes, 0);
    EXPECT_EQ(tmpl->templatePrefab(), prefab);

    engine::GameObject* copy = engine::Instantiate(*tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Thing(Clone)");
    EXPECT_NE(copy->scene(), nullptr);
    // One for the root and one for the child, so the copy took the whole hierarchy and woke it.
    EXPECT_EQ(Counter::awakes, 2);
    EXPECT_EQ(copy->templatePrefab(), nullptr);

    EXPECT_EQ(engine::Instantiate(*copy), nullptr);  // a live object is not a template
    EXPECT_TRUE(log->Contains("is not a template", engine::LogLevel::Error));
}

}  // namespace
