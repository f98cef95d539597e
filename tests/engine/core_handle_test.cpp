/*
 * Checks the rules for converting typed handles, at compile time with assertions and at run time
 * through HandleCast. The small component hierarchy supplies a base, a derived and an unrelated
 * type. The fixture puts a Circle on one object, and the tests wrap it in wider handles, cast back
 * down and compare with the raw pointer. A cast that cannot be met yields a handle equal to
 * nullptr, not an error.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

class Shape : public Component {};
class Circle : public Shape {};
class Label : public Component {};

// A handle widens as a pointer does, and never narrows or crosses to an unrelated type on its own.
static_assert(std::is_convertible_v<Handle<Circle>, Handle<Shape>>);
static_assert(std::is_convertible_v<Handle<Circle>, Handle<Component>>);
static_assert(std::is_convertible_v<Handle<Circle>, Handle<Object>>);
static_assert(!std::is_convertible_v<Handle<Shape>, Handle<Circle>>);
// Testing constructible, not only convertible, rules out an explicit constructor as well, so
// narrowing has to go through HandleCast.
static_assert(!std::is_constructible_v<Handle<Circle>, Handle<Shape>>);
static_assert(!std::is_constructible_v<Handle<Circle>, Handle<Object>>);
static_assert(!std::is_constructible_v<Handle<Label>, Handle<Circle>>);

class HandleCastTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        holder = GameObject::Create("holder");
        circle = holder->AddComponent<Circle>();
    }
    GameObject* holder = nullptr;
    Circle* circle = nullptr;
};

TEST_F(HandleCastTest, UpCastKeepsTheSameObject) {
    Handle<Circle> exact(circle);
    Handle<Shape> base = exact;
    Handle<Object> root = exact;
    EXPECT_EQ(base.Get(), static_cast<Shape*>(circle));
    EXPECT_EQ(root.Get(), static_cast<Object*>(circle));
    EXPECT_TRUE(base == Handle<Shape>(circle));
}

TEST_F(HandleCastTest, DownCastToTheObjectsTypeFindsIt) {
    const Handle<Component> asComponent(circle);
    EXPECT_EQ(HandleCast<Circle>(asComponent).Get(), circle);
    EXPECT_EQ(HandleCast<Shape>(asComponent).Get(), static_cast<Shape*>(circle));
    EXPECT_EQ(HandleCast<GameObject>(Handle<Object>(holder)).Get(), holder);
}

TEST_F(HandleCastTest, DownCastToAnotherTypeIsEmpty) {
    const Handle<Component> asComponent(circle);
    EXPECT_TRUE(HandleCast<Label>(asComponent) == nullptr);
    EXPECT_TRUE(HandleCast<GameObject>(asComponent) == nullptr);
    // Its real type is exactly Shape, so the cast fails on the object's type even though Circle
    // derives from Shape.
    const Handle<Shape> plainShape(holder->AddComponent<Shape>());
    EXPECT_TRUE(HandleCast<Circle>(plainShape) == nullptr);
}

TEST_F(HandleCastTest, DownCastOfADestroyedObjectIsEmpty) {
    const Handle<Component> asComponent(circle);
    Object::Destroy(holder);
    // Destroy takes effect at the end of a frame, so one has to run before the slot is freed.
    Frames(1);
    EXPECT_TRUE(HandleCast<Circle>(asComponent) == nullptr);
    // A new object in the freed slot is not the one the handle named.
    GameObject::Create("newcomer")->AddComponent<Circle>();
    EXPECT_TRUE(HandleCast<Circle>(asComponent) == nullptr);
}

TEST_F(HandleCastTest, DownCastOfAnEmptyHandleIsEmpty) {
    EXPECT_TRUE(HandleCast<Circle>(Handle<Component>()) == nullptr);
    EXPECT_TRUE(HandleCast<Circle>(Handle<Component>(nullptr)) == nullptr);
}

}  // namespace
