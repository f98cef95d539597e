#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    auto* parent = GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    ExpectNear(child->transform().position(), {10, 2, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3f);
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {2, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint(parent->transform().TransformPoint({3, -1, 0})),
               {3, -1, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
    auto* a = GameObject::Create("a");
    a->transform().SetPosition({5, 5, 0});
    auto* b = GameObject::Create("b");
    b->transform().SetPosition({1, 2, 0});
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 2, 0});
    ExpectNear(b->transform().localPosition(), {-4, -3, 0});
    auto* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().position(), {6, 5, 0});
    b->transform().SetParent(nullptr);
    ExpectNear(b->transform().position(), {1, 2, 0});
    EXPECT_EQ(a->transform().childCount(), 1);
}

TEST_F(TransformTest, SiblingOrderAndCycleRefusal) {
    auto* root = GameObject::Create("root");
    std::vector<GameObject*> kids;
    for (const char* n : {"k0", "k1", "k2"}) kids.push_back(GameObject::Create(n, &root->transform()));
    kids[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "k2");
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 1);
    kids[2]->transform().SetSiblingIndex(99);
    EXPECT_EQ(kids[2]->transform().GetSiblingIndex(), 2);
    root->transform().SetParent(&kids[0]->transform());
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_TRUE(log->Contains("cannot parent", LogLevel::Error));
}

TEST(QuaternionTest, EulerRoundTripsInEngineRange) {
    for (float z : {0.f, 45.f, 90.f, 179.f, 181.f, 270.f, 359.f}) {
        Vector3 e = Quaternion::Euler(0, 0, z).eulerAngles();
        EXPECT_NEAR(e.z, z, 1e-3f) << z;
    }
    Vector3 e = Quaternion::Euler(0, 0, -90).eulerAngles();
    EXPECT_NEAR(e.z, 270, 1e-3f);
}

}  // namespace
