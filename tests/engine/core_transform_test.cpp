/*
 * Tests how local and world placement are derived from each other along a chain of parents, and
 * how the hierarchy is changed. The first tests use small placements whose results can be worked
 * out by hand, in both directions. The WorldStamps cases then check the counters that tell whether
 * cached world values are out of date: a change of the parent must raise the child's world stamps
 * but leave the child's own stamp alone. The last test checks the range in which Euler angles are
 * read back.
 */
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

// Compares each component by itself, so eps bounds the error per axis and not the distance between
// the points.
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
    // Scale comes first, then rotation, then translation: (1, 0) doubled is (2, 0), turned by 90
    // degrees is (0, 2), moved by (10, 0) is (10, 2).
    ExpectNear(child->transform().position(), {10, 2, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3f);
    child->transform().SetPosition({10, 4, 0});
    // The same steps undone in reverse order: (10, 4) less (10, 0) is (0, 4), turned back is (4,
    // 0), halved is (2, 0).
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
    // With true the world position stays and the local one is recomputed: (1, 2) less (5, 5) is
    // (-4, -3).
    ExpectNear(b->transform().localPosition(), {-4, -3, 0});
    auto* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetParent(&a->transform(), false);
    // With false the local (1, 0) stays and is now read from the parent at (5, 5), so the object
    // jumps to (6, 5).
    ExpectNear(c->transform().position(), {6, 5, 0});
    b->transform().SetParent(nullptr);
    // Called without the flag, SetParent keeps the world position. The remaining child of a is c.
    ExpectNear(b->transform().position(), {1, 2, 0});
    EXPECT_EQ(a->transform().childCount(), 1);
}

TEST_F(TransformTest, SiblingOrderAndCycleRefusal) {
    auto* root = GameObject::Create("root");
    std::vector<GameObject*> kids;
    for (const char* n : {"k0", "k1", "k2"}) kids.push_back(GameObject::Create(n, &root->transform()));
    kids[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "k2");
    // The order is now k2, k0, k1, so k0 has moved from 0 to 1.
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 1);
    kids[2]->transform().SetSiblingIndex(99);
    // An index past the end is clamped to the last place, which is 2 for three children.
    EXPECT_EQ(kids[2]->transform().GetSiblingIndex(), 2);
    // Would make root a descendant of its own child. The call is refused and logged, and root
    // stays without a parent.
    root->transform().SetParent(&kids[0]->transform());
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_TRUE(log->Contains("cannot parent", LogLevel::Error));
}

// What a change of a parent does to the stamps a child's world values are cached under.
struct StampCase {
    const char* name;
    void (*change)(Transform& parent, Transform& other);
    // True for reparenting in both modes, even though "other" has unit scale and the value comes
    // out the same: the stamp says that the scale may differ, not that it does.
    bool rescales;  // lossyScale may change too
};

class WorldStamps : public TransformTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(WorldStamps, ChangeOfAParentRaisesTheChildsStamps) {
    auto* other = GameObject::Create("other");
    other->transform().SetPosition({3, 0, 0});
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->transform());
    const Transform& c = child->transform();
    // Taken before any world value is read, so the checks below also cover the first read, when a
    // cache would be filled.
    const uint64_t placement = c.worldPlacementStamp(), scale = c.worldScaleStamp(), own = c.placementStamp();

    // Reading world values changes nothing.
    (void)c.position();
    (void)c.rotation();
    (void)c.lossyScale();
    EXPECT_EQ(c.worldPlacementStamp(), placement);
    EXPECT_EQ(c.worldScaleStamp(), scale);

    GetParam().change(parent->transform(), other->transform());
    EXPECT_GT(c.worldPlacementStamp(), placement);
    // Compares two truth values, so it fails both when a needed rise is missing and when the scale
    // stamp rises for a mere move or turn.
    EXPECT_EQ(c.worldScaleStamp() > scale, GetParam().rescales);
    EXPECT_EQ(c.placementStamp(), own) << "only the parent changed";
}

// One case for each setter tried on the parent. Moves and turns must leave the scale stamp alone;
// scaling and both kinds of reparenting must raise it.
INSTANTIATE_TEST_SUITE_P(
    Transform, WorldStamps,
    ::testing::Values(
        StampCase{"set_position",
                  [](Transform& p, Transform&) {
                      p.SetPosition({1, 2, 0});
                  },
                  false},
        StampCase{"set_local_position",
                  [](Transform& p, Transform&) {
                      p.SetLocalPosition({1, 2, 0});
                  },
                  false},
        StampCase{"translate",
                  [](Transform& p, Transform&) {
                      p.Translate({1, 0, 0}, Space::World);
                  },
                  false},
        StampCase{"set_rotation",
                  [](Transform& p, Transform&) { p.SetRotation(Quaternion::Euler(0, 0, 30)); }, false},
        StampCase{"set_local_rotation",
                  [](Transform& p, Transform&) { p.SetLocalRotation(Quaternion::Euler(0, 0, 30)); }, false},
        StampCase{"set_local_euler_angles",
                  [](Transform& p, Transform&) {
                      p.SetLocalEulerAngles({0, 0, 30});
                  },
                  false},
        StampCase{"rotate_self",
                  [](Transform& p, Transform&) {
                      p.Rotate({0, 0, 30});
                  },
                  false},
        StampCase{"rotate_world",
                  [](Transform& p, Transform&) {
                      p.Rotate({0, 0, 30}, Space::World);
                  },
                  false},
        StampCase{"set_local_scale",
                  [](Transform& p, Transform&) {
                      p.SetLocalScale({2, 2, 1});
                  },
                  true},
        StampCase{"parented_keeping_world", [](Transform& p, Transform& other) { p.SetParent(&other, true); },
                  true},
        StampCase{"parented_keeping_local",
                  [](Transform& p, Transform& other) { p.SetParent(&other, false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuaternionTest, EulerRoundTripsInEngineRange) {
    // The values on either side of 180 show that angles are read back from 0 up to 360: 181 stays
    // 181 and does not become -179.
    for (float z : {0.f, 45.f, 90.f, 179.f, 181.f, 270.f, 359.f}) {
        Vector3 e = Quaternion::Euler(0, 0, z).eulerAngles();
        EXPECT_NEAR(e.z, z, 1e-3f) << z;
    }
    Vector3 e = Quaternion::Euler(0, 0, -90).eulerAngles();
    // A negative angle comes back as its positive equal, -90 + 360 = 270.
    EXPECT_NEAR(e.z, 270, 1e-3f);
}

}  // namespace
