/*
 * Checks how an orthographic camera maps screen pixels to world points and back, and which camera
 * counts as the main one. The round-trip cases send a screen point through both conversions, which
 * would miss errors that cancel out, so a second test compares against known world and viewport
 * points. Both rely on a 720 x 1280 screen unless a target texture replaces it. The tests move,
 * resize or switch off the camera supplied by the fixture.
 */
#include <gtest/gtest.h>

#include "render_fixture.h"
#include "support/CaseName.h"

namespace {

using engine::Vector3;
using render_testing::RenderTest;

struct ViewCase {
    const char* name;
    Vector3 cameraPosition;
    float size;
    Vector3 screen;
};

class CameraPoints : public RenderTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraPoints, ScreenToWorldAndBackRoundTrips) {
    const ViewCase c = GetParam();
    camera->transform().SetPosition(c.cameraPosition);
    camera->SetOrthographicSize(c.size);
    const Vector3 world = camera->ScreenToWorldPoint(c.screen);
    // The z of a screen point is a depth measured from the camera: a camera at -10 and a depth of
    // 10 give world z 0. A depth of 0 lands on the camera's own plane.
    EXPECT_NEAR(world.z, c.cameraPosition.z + c.screen.z, 1e-4f);
    const Vector3 back = camera->WorldToScreenPoint(world);
    // Screen x and y are in pixels, with values up to 1280, so they get a wider tolerance than the
    // depth.
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, CameraPoints,
    ::testing::Values(ViewCase{"bottom left corner", {0, 0, -10}, 6.4f, {0, 0, 10}},
                      ViewCase{"top right corner", {0, 0, -10}, 6.4f, {720, 1280, 10}},
                      ViewCase{"moved and zoomed out", {3, -2, -10}, 9.6f, {123.5f, 987.25f, 10}},
                      ViewCase{"zoomed in, on the camera's plane", {-1.5f, 4, -5}, 2.0f, {700, 20, 0}}),
    testing_support::CaseName());

TEST_F(RenderTest, ScreenPointsMapToTheExpectedWorldPoints) {
    // 100 pixels per unit on a 720 x 1280 screen, camera at the origin.
    struct Case {
        Vector3 screen, world;
    } cases[] = {
        {{360, 640, 10}, {0, 0, 0}},
        {{0, 0, 10}, {-3.6f, -6.4f, 0}},
        {{720, 1280, 10}, {3.6f, 6.4f, 0}},
        {{460, 340, 12}, {1, -3, 2}},
    };
    // In the last row, 460 is 100 pixels right of the centre and 340 is 300 pixels below it,
    // giving (1, -3); depth 12 from a camera at -10 gives z 2.
    for (auto& c : cases) {
        const Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        const Vector3 v = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.screen.x / 720.0f, 1e-5f);
        EXPECT_NEAR(v.y, c.screen.y / 1280.0f, 1e-5f);
    }
}

TEST_F(RenderTest, ATargetTextureSetsThePixelSize) {
    camera->SetTargetTexture(engine::RenderTexture::Create(256, 128));
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 128);
    const Vector3 w = camera->ScreenToWorldPoint({256, 128, 10});
    // The orthographic size is half the visible height, so the top edge stays at 6.4 whatever the
    // texture's height. The width follows from the aspect: 6.4 * 256 / 128 = 12.8.
    EXPECT_NEAR(w.y, 6.4f, 1e-4f);
    EXPECT_NEAR(w.x, 12.8f, 1e-4f);  // aspect 2
}

TEST_F(RenderTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::main(), camera);
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camera);
    camera->gameObject().SetActive(false);
    // The other camera is enabled but not yet tagged, so it is no fallback.
    EXPECT_EQ(engine::Camera::main(), nullptr);
    other->gameObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), other);
    engine::Object::DestroyImmediate(&other->gameObject());
    // Destroying the object must also take its camera out of the lookup, or a dead pointer would
    // be returned.
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
