// Polygon outlines split into convex pieces the solver accepts, and polygon colliders in the world.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/PolygonCollider2D.h"
#include "physics/Shape2D.h"
#include "physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// Signed area by the shoelace formula: positive for counter-clockwise outlines, negative for
// clockwise ones. The unit square sums to 2 and gives 1. The modulo joins the last point to the
// first, and an empty outline gives 0. Doubles keep rounding small while products cancel each
// other.
float Area(const std::vector<Vector2>& p) {
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return static_cast<float>(sum / 2);
}

float Area(const ShapePiece& piece) {
    return Area(std::vector<Vector2>(piece.vertices, piece.vertices + piece.count));
}

// Points run counter-clockwise from (radius, 0).
std::vector<Vector2> RegularPolygon(int n, float radius) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * Mathf::PI * i / n;
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

// A comb: a bar with `teeth` spikes on top (deeply concave).
std::vector<Vector2> Comb(int teeth) {
    std::vector<Vector2> p{{0, 0}, {float(2 * teeth), 0}};
    // Teeth are added from right to left to keep the outline counter-clockwise after the bottom
    // edge. Comb(5) starts its teeth at (10, 1), ends them at (1, 1) and has 2 + 5 * 3 = 17
    // points.
    for (int i = teeth - 1; i >= 0; --i) {
        p.push_back({float(2 * i + 2), 1});
        p.push_back({float(2 * i + 1.5f), 3});
        p.push_back({float(2 * i + 1), 1});
    }
    return p;
}

// The field simple is the return value expected from the splitter, not a promise of pieces: a flat
// outline is expected to return true with none. The piece counts are ranges, so the way of cutting
// may change as long as the pieces stay valid.
struct SplitCase {
    const char* name;
    std::vector<Vector2> outline;
    bool simple;
    int minPieces, maxPieces;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, PiecesAreConvexSmallAndCoverTheOutline) {
    const SplitCase& c = GetParam();
    std::vector<ShapePiece> pieces;
    EXPECT_EQ(SplitIntoConvexPieces(c.outline, pieces), c.simple);
    EXPECT_GE(int(pieces.size()), c.minPieces);
    EXPECT_LE(int(pieces.size()), c.maxPieces);
    float total = 0;
    for (const ShapePiece& piece : pieces) {
        EXPECT_FALSE(piece.circle);
        ASSERT_GE(piece.count, 3);
        // The count must be within its limit before the loop below uses it to index the vertices.
        ASSERT_LE(piece.count, ShapePiece::kMaxVertices);
        for (int i = 0; i < piece.count; ++i) {
            const Vector2 a = piece.vertices[i], b = piece.vertices[(i + 1) % piece.count],
                          d = piece.vertices[(i + 2) % piece.count];
            // The cross product of two edges in a row is positive for a left turn. The small
            // negative allowance lets nearly straight corners through despite rounding.
            EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), -1e-4f)
                << "piece turns clockwise at vertex " << i + 1 << ": not convex or not counter-clockwise";
        }
        total += Area(piece);
    }
    // The absolute value is needed because outlines may be given clockwise, while the pieces must
    // come out counter-clockwise with positive areas.
    const float area = c.simple ? std::fabs(Area(c.outline)) : 0;
    if (c.simple) {
        // The tolerance is 0.001 for areas up to 1 and grows in proportion above that, so large
        // outlines get the same relative margin.
        EXPECT_NEAR(total, area, 1e-3f * std::max(1.0f, area)) << "pieces cover the outline exactly";
    }
}

// Cutting an outline of n corners into triangles gives n - 2 of them, which bounds the counts: the
// comb's 17 corners allow at most 15 pieces. The twenty-sided polygon makes 18 triangles, and
// pieces of eight corners hold 6 each, so it takes at least 3. The bow tie and the figure eight
// may leave some pieces behind, but must return false.
INSTANTIATE_TEST_SUITE_P(
    Physics, Split,
    ::testing::Values(
        SplitCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1, 1},
        SplitCase{"square_clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 1, 1},
        SplitCase{"closed_with_repeated_first_point", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, true, 1, 1},
        SplitCase{"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true, 2, 2},
        SplitCase{"octagon_fits_one_piece", RegularPolygon(8, 1), true, 1, 1},
        SplitCase{"twenty_sided_needs_several", RegularPolygon(20, 1), true, 3, 5},
        SplitCase{"comb", Comb(5), true, 6, 15},
        SplitCase{"collinear_points_dropped", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}, true, 1, 1},
        SplitCase{"near_duplicates_welded", {{0, 0}, {1, 0}, {1.0001f, 0}, {1, 1}, {0, 1}}, true, 1, 1},
        SplitCase{"flat_has_no_pieces", {{0, 0}, {1, 0}, {2, 0}}, true, 0, 0},
        SplitCase{"too_few_points", {{0, 0}, {1, 1}}, true, 0, 0},
        SplitCase{"bow_tie_crosses_itself", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false, 0, 2},
        SplitCase{"figure_eight_touching_itself",
                  {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}},
                  false,
                  0,
                  4},
        SplitCase{"not_finite", {{0, 0}, {NAN, 0}, {1, 1}}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsPieces, SliversTheSolverWouldRejectAreLeftOut) {
    // Two corners closer than the solver's welding distance leave a two-point "triangle".
    const Vector2 sliver[3] = {{0, 0}, {kWeldDistance * 0.5f, 0}, {10, 0.001f}};
    ShapePiece piece;
    EXPECT_FALSE(MakePolygonPiece(sliver, 3, piece));
    // The same number of points with proper spacing is accepted, so the refusal above comes from
    // the spacing. The call reuses the piece that the failed one was given.
    const Vector2 fine[3] = {{0, 0}, {1, 0}, {0, 1}};
    ASSERT_TRUE(MakePolygonPiece(fine, 3, piece));
    EXPECT_EQ(piece.count, 3);
}

TEST_F(PhysicsTest, BallDroppedIntoAConcaveCupRestsOnItsInnerFloor) {
    auto* cup = GameObject::Create("Cup");
    cup->AddComponent<PolygonCollider2D>()->SetPath(
        0, {{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}});
    GameObject* ball = Ball("Ball", {0.3f, 5});
    Seconds(4);
    // The inner floor is at 0.5 and the ball's radius is 0.5, so it rests with its centre at 1.0.
    // A filled-in cup would hold it up at the rim, near 3.5.
    EXPECT_NEAR(At(ball).y, 1.0f, 0.03f);
    // The inner faces at x -1.5 and 1.5, less the radius, leave the centre between -1 and 1.
    EXPECT_LT(std::fabs(At(ball).x), 1.0f) << "stays between the walls";
}

TEST_F(PhysicsTest, PolygonColliderFollowsPathChangesAndScale) {
    auto* go = GameObject::Create("Shape");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "no path, no shape";
    poly->SetPath(0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    EXPECT_NE(Physics2D::OverlapPoint({0.9f, 0}), nullptr);
    // Index 1 equals the current number of paths, so setting it adds a path.
    poly->SetPath(1, {{4, -1}, {5, -1}, {5, 1}});  // a second outline, apart from the first
    EXPECT_EQ(poly->pathCount(), 2);
    EXPECT_NE(Physics2D::OverlapPoint({4.9f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);

    // A scale of -2 in x sends local x 4.95 to -9.9 and 0.95 to -1.9, so the probes below lie
    // inside the mirrored triangle and square.
    go->transform().SetLocalScale({-2, 1, 1});  // mirrored: winding flips, shape must not vanish
    Frames(1);
    EXPECT_NE(Physics2D::OverlapPoint({-1.9f, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({-9.9f, 0.5f}), nullptr);

    poly->SetPathCount(1);
    // No frame has run since the path was dropped; the query must already miss it.
    EXPECT_EQ(Physics2D::OverlapPoint({-9.9f, 0.5f}), nullptr);
}

TEST_F(PhysicsTest, SelfCrossingPathIsLoggedAndDoesNotCrash) {
    auto* go = GameObject::Create("Knot");
    // The bow tie crosses at (1, 1), and the ball is dropped at x 1 so that it falls towards the
    // crossing.
    go->AddComponent<PolygonCollider2D>()->SetPath(0, {{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_TRUE(log->Contains("Knot: path 0 crosses itself", LogLevel::Warning));
    Ball("Ball", {1, 4});
    Frames(120);
}

TEST_F(PhysicsTest, DegenerateShapesStayOutOfTheWorld) {
    auto* go = GameObject::Create("Flat");
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->SetSize({0, 1});
    go->AddComponent<CircleCollider2D>()->SetRadius(0);
    Frames(10);  // a dynamic body with area-less shapes must not upset the solver
    // The body falls during the frames, so the query follows its current height.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, go->transform().position().y}, 1).empty());
    go->GetComponent<BoxCollider2D>()->SetSize({1, 1});
    // Exactly one result: the box has an area again, while the circle still has radius 0.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, go->transform().position().y}, 0.1f).size(), 1u);
}

}  // namespace
