// Queries: overlap circles and points, rays, layer masks and the order of results.
#include <gtest/gtest.h>

#include "core/Scene.h"
#include "physics/PolygonCollider2D.h"
#include "physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// Keeps the order of the query result, so comparing the returned list with an expected one checks
// both which colliders were found and in what order. Each pointer is dereferenced, so the list
// must hold no nulls.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c->gameObject().name());
    return out;
}

class Queries : public PhysicsTest {
protected:
    // Lays out the scene that the tables below probe by coordinates: moving, resizing or
    // reordering an object here changes their expected results. Gravity is switched off so that
    // the bodies without a static type stay where they are put while frames run.
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics2D::settings().gravity = {0, 0};
        Circle("Circle", {0, 0});
        auto* box = GameObject::Create("Box");
        box->transform().SetPosition({3, 0, 0});
        // Turned by 45 degrees, the unit box reaches 0.707 from its centre along the axes, so its
        // corners lie near x 2.293 and 3.707, while the places where an upright box would have its
        // corners are empty.
        box->transform().SetEulerAngles({0, 0, 45});
        box->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        box->AddComponent<BoxCollider2D>();
        Circle("Trigger", {0, 3})->GetComponent<Collider2D>()->SetIsTrigger(true);
        // Hidden has its collider disabled and Inactive has its whole object switched off. Neither
        // may turn up in a result, so the expected list of the widest query leaves both out.
        Circle("Hidden", {-3, 0})->GetComponent<Collider2D>()->SetEnabled(false);
        Circle("Inactive", {-3, 3})->SetActive(false);
        Circle("Layered", {6, 0})->SetLayer(8);
        auto* scaled = GameObject::Create("Scaled");
        scaled->transform().SetPosition({0, -3, 0});
        // A unit box stretched to twice its width covers x from -1 to 1 and y from -3.5 to -2.5.
        scaled->transform().SetLocalScale({2, 1, 1});
        scaled->AddComponent<BoxCollider2D>();
        auto* parent = GameObject::Create("Parent");
        parent->transform().SetPosition({-6, 0, 0});
        // The body sits on the parent and the collider on the child, one unit higher at (-6, 1).
        // Ray results can therefore tell the collider's object from the body's object.
        parent->AddComponent<Rigidbody2D>();
        auto* child = GameObject::Create("Child", &parent->transform());
        child->transform().SetLocalPosition({0, 1, 0});
        child->AddComponent<CircleCollider2D>();
        // A cup open at the top: walls 0.5 thick, inner floor at y = 0.5.
        auto* cup = GameObject::Create("Cup");
        cup->transform().SetPosition({10, 0, 0});
        // Path points are relative to the object, so in the world the walls stand at x 8 to 8.5
        // and 11.5 to 12, with the hollow between them.
        cup->AddComponent<PolygonCollider2D>()->SetPath(
            0, {{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}});
        Frames(1);
    }
    // Adds no body, and returns the object so that the caller can change its layer, trigger flag
    // or active state afterwards. The collider keeps its default radius, which the edge cases
    // below take to be 0.5.
    static GameObject* Circle(std::string name, Vector2 at) {
        auto* go = GameObject::Create(std::move(name));
        go->transform().SetPosition(at);
        go->AddComponent<CircleCollider2D>();
        return go;
    }
};

struct CircleQuery {
    const char* name;
    Vector2 center;
    float radius;
    int layerMask;
    std::vector<std::string> expected;  // in creation order
};

class OverlapCircle : public Queries, public ::testing::WithParamInterface<CircleQuery> {};

TEST_P(OverlapCircle, FindsWhatItShould) {
    const CircleQuery& q = GetParam();
    // Whole lists are compared, so a right set of colliders in the wrong order fails as well.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(q.center, q.radius, q.layerMask)), q.expected);
}

// The radii are picked close to the edges. From (1.5, 0) the circle's edge is 1.0 away and the
// box's nearest corner about 0.793, so 1.05 reaches both and 0.75 neither. The query at (-3, 1.5)
// with radius 2 covers Hidden and Inactive but stays clear of Circle, Trigger and Child. Inside
// the cup, the floor is 1.0 below the centre and the walls 1.5 to the sides, so radius 0.8 finds
// nothing unless the hollow has been filled in.
INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapCircle,
    ::testing::Values(
        CircleQuery{"inside_one", {0, 0}, 0.1f, Physics2D::AllLayers, {"Circle"}},
        CircleQuery{"reaching_two", {1.5f, 0}, 1.05f, Physics2D::AllLayers, {"Circle", "Box"}},
        CircleQuery{"just_short_of_both", {1.5f, 0}, 0.75f, Physics2D::AllLayers, {}},
        CircleQuery{"triggers_included", {0, 3.4f}, 0.2f, Physics2D::AllLayers, {"Trigger"}},
        CircleQuery{"disabled_and_inactive_absent", {-3, 1.5f}, 2.0f, Physics2D::AllLayers, {}},
        CircleQuery{"layer_found", {6, 0}, 0.1f, Physics2D::AllLayers, {"Layered"}},
        CircleQuery{"layer_masked_out", {6, 0}, 0.1f, ~(1 << 8), {}},
        CircleQuery{"layer_masked_in", {6, 0}, 0.1f, 1 << 8, {"Layered"}},
        CircleQuery{"scale_stretches_the_box", {0.9f, -3}, 0.05f, Physics2D::AllLayers, {"Scaled"}},
        CircleQuery{"child_collider_at_its_place", {-6, 1.3f}, 0.1f, Physics2D::AllLayers, {"Child"}},
        CircleQuery{"cup_wall", {11.75f, 2}, 0.1f, Physics2D::AllLayers, {"Cup"}},
        CircleQuery{"inside_the_cup_is_empty", {10, 1.5f}, 0.8f, Physics2D::AllLayers, {}},
        CircleQuery{"everything_in_order",
                    {0, 0},
                    30,
                    Physics2D::AllLayers,
                    {"Circle", "Box", "Trigger", "Layered", "Scaled", "Child", "Cup"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PointQuery {
    const char* name;
    Vector2 point;
    const char* expected;  // "" for none
};

class OverlapPoint : public Queries, public ::testing::WithParamInterface<PointQuery> {};

TEST_P(OverlapPoint, FindsTheColliderUnderThePoint) {
    const PointQuery& q = GetParam();
    Collider2D* hit = Physics2D::OverlapPoint(q.point);
    // A null result is turned into the table's mark for no hit, so hits and misses go through the
    // same comparison.
    EXPECT_EQ(hit ? hit->gameObject().name() : "", q.expected);
    // A zero direction gives the ray no length, which leaves just its origin to test. It has to
    // agree with OverlapPoint on hits and on misses.
    RaycastHit2D ray = Physics2D::Raycast(q.point, {0, 0});
    EXPECT_EQ(ray ? ray.collider->gameObject().name() : "", q.expected)
        << "a zero-length ray is the same test";
}

// For the turned box, a point is inside while its x and y offsets from the centre add up to less
// than about 0.707. (3.69, 0) has 0.69 and hits; (3.45, 0.45) has 0.9 and misses, though an
// upright box would contain it. For the scaled box, whose edges are at x -1 and 1, -0.95 hits and
// 1.05 misses.
INSTANTIATE_TEST_SUITE_P(Physics, OverlapPoint,
                         ::testing::Values(PointQuery{"circle_centre", {0, 0}, "Circle"},
                                           PointQuery{"circle_edge_inside", {0.49f, 0}, "Circle"},
                                           PointQuery{"between", {1.5f, 0}, ""},
                                           PointQuery{"turned_box_corner", {3.69f, 0}, "Box"},
                                           PointQuery{"turned_box_cut_corner", {3.45f, 0.45f}, ""},
                                           PointQuery{"trigger", {0, 3}, "Trigger"},
                                           PointQuery{"disabled", {-3, 0}, ""},
                                           PointQuery{"scaled_box_far_end", {-0.95f, -3}, "Scaled"},
                                           PointQuery{"beyond_scaled_box", {1.05f, -3}, ""},
                                           PointQuery{"cup_floor", {10, 0.25f}, "Cup"},
                                           PointQuery{"cup_hollow", {10, 1}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, OverlapPointAllListsEveryColliderInCreationOrder) {
    auto* z = Circle("Z", {20, 0});
    auto* a = Circle("A", {20, 0.2f});
    // Both circles still contain the probe point at y 0.05. The move would put A behind or ahead
    // of Z if the order came from the latest change instead of from creation.
    a->transform().SetPosition({20, 0.1f, 0});  // moved: still made after Z
    Frames(1);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({20, 0.05f})), (std::vector<std::string>{"Z", "A"}));
    // The single-result query has to return the first entry of the full list.
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0.05f}), z->GetComponent<Collider2D>());
}

TEST_F(Queries, PointOnAnItemFindsTheColliderMadeFirst) {
    // An item as the game builds it: a child collider tagged "Enemy" first, then its own circle.
    auto* item = GameObject::Create("Item");
    item->transform().SetPosition({20, 5, 0});
    item->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    // The marker keeps its local position at the origin, so its circle lies exactly on the item's
    // own. Position cannot decide between the two; the marker's collider wins because it is added
    // first.
    auto* marker = GameObject::Create("Marker", &item->transform());
    marker->SetTag("Enemy");
    marker->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    item->AddComponent<CircleCollider2D>();
    RaycastHit2D hit = Physics2D::Raycast({20, 5}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider->CompareTag("Enemy"));
    EXPECT_EQ(hit.collider->transform().parent(), &item->transform());
    // The marker has no body of its own, so the hit reports the body of its parent.
    EXPECT_EQ(hit.rigidbody, item->GetComponent<Rigidbody2D>());
}

TEST_F(Queries, RaysHitTheNearestAlongTheirWay) {
    // The direction has length 2, yet the expected distance is 3.5 world units, from x -10 to the
    // child's edge at -6.5. Distances therefore do not scale with the length of the direction
    // vector.
    RaycastHit2D hit = Physics2D::Raycast({-10, 1}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Child");
    // The hit's transform belongs to the object with the body, while its collider belongs to the
    // child.
    EXPECT_EQ(hit.transform->gameObject().name(), "Parent");
    EXPECT_NE(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.x, -6.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    // The circle's near edge is 1.5 away from the origin of the ray. A length of 1 stops at x -1
    // and misses; a length of 2 hits, with fraction 1.5 / 2 = 0.75.
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, 1.0f)) << "too short";
    RaycastHit2D reach = Physics2D::Raycast({-2, 0}, {1, 0}, 2.0f);
    ASSERT_TRUE(reach);
    EXPECT_EQ(reach.collider->gameObject().name(), "Circle");
    EXPECT_NEAR(reach.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(reach.fraction, 0.75f, 1e-4f);

    // A ray that starts inside a collider reports that collider at distance 0 and does not look
    // for the far edge.
    RaycastHit2D inside = Physics2D::Raycast({0.1f, 0}, {1, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject().name(), "Circle");
    EXPECT_EQ(inside.distance, 0.0f);

    RaycastHit2D unmasked = Physics2D::Raycast({4.5f, 0.2f}, {1, 0});
    EXPECT_EQ(unmasked ? unmasked.collider->gameObject().name() : "", "Layered");
    // Clearing bit 8 takes Layered out of the search, and the ray goes on to the outer face of the
    // cup's left wall at x 8. The length of 10 takes it as far as x 14.5.
    RaycastHit2D masked = Physics2D::Raycast({4.5f, 0.2f}, {1, 0}, 10, ~(1 << 8));
    EXPECT_EQ(masked ? masked.collider->gameObject().name() : "", "Cup") << "passes the masked layer";
    EXPECT_NEAR(masked.point.x, 8.0f, 1e-3f);
}

TEST_F(Queries, ChangesOutsideHandlersAreSeenAtOnce) {
    // No frame runs anywhere in this test, so each query has to take in the change made just
    // before it.
    auto* late = Circle("Late", {30, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({30, 0}), late->GetComponent<Collider2D>()) << "made in this frame";
    late->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({30, 0}), nullptr);
    late->GetComponent<Collider2D>()->SetEnabled(true);
    late->GetComponent<CircleCollider2D>()->SetRadius(2);
    // With radius 2 the circle reaches x 32; the default radius would have ended at 30.5, short of
    // this point.
    EXPECT_NE(Physics2D::OverlapPoint({31.5f, 0}), nullptr);
}

TEST_F(Queries, TransformScaleAndParentChangesReshapeBeforeTheNextStep) {
    GameObject* scaled = nullptr;
    for (GameObject* go : SceneManager::GetActiveScene()->GetRootGameObjects())
        if (go->name() == "Scaled") scaled = go;
    // The search leaves a null pointer if the object was renamed or is no longer a root, so the
    // test must stop here before using it.
    ASSERT_NE(scaled, nullptr);
    scaled->transform().SetLocalScale({4, 1, 1});
    Frames(1);
    // The box now reaches x 2 instead of 1.
    EXPECT_NE(Physics2D::OverlapPoint({1.9f, -3}), nullptr);

    // Moved under a body: now one of its shapes, following it.
    auto* carrier = GameObject::Create("Carrier");
    carrier->transform().SetPosition({0, -10, 0});
    auto* rb = carrier->AddComponent<Rigidbody2D>();
    // The box keeps its place in the world when it gets a parent, so it rides 7 units above the
    // carrier. One second at speed 6 takes it from y -3 to -9, which puts (0, -9.1) inside it and
    // leaves its old place empty.
    scaled->transform().SetParent(&carrier->transform());
    Frames(1);
    EXPECT_EQ(scaled->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    rb->SetVelocity({0, -6});
    Seconds(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -3}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0, -9.1f}), nullptr);
}

TEST_F(Queries, BadQueryInputFindsNothing) {
    EXPECT_TRUE(Physics2D::OverlapCircleAll({NAN, 0}, 1).empty());
    // The origin lies at the centre of Circle, so an empty result shows that the negative radius
    // was refused and not that nothing was near.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0, INFINITY}), nullptr);
    // The ray starts inside Circle, where a zero direction would report a hit; a direction that is
    // not a number must still find nothing.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {NAN, 0}));
    EXPECT_FALSE(Physics2D::Raycast({1.5f, 0}, {1, 0}, 1e-30f)) << "a vanishing ray tests its origin only";
    // Scaled up to unit length, this tiny direction would run into Box at about x 2.293. It counts
    // as zero instead, and its origin lies in the gap between Circle and Box.
    EXPECT_FALSE(Physics2D::Raycast({1.5f, 0}, {1e-30f, 0}));
}

}  // namespace
