// The game scene's framing and drawing against its physics: the whole container is in view on every
// screen shape, and the glass and the aiming guide are drawn where the colliders are.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "core/Find.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/SpawnItemController.h"
#include "game/items/ItemBase.h"
#include "game/scenes/GamePlayScene.h"
#include "physics/BoxCollider2D.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "render/SpriteRenderer.h"
#include "render/Texture.h"
#include "support/CaseName.h"
#include "support/Fixture.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using engine::Vector3;

// One screen shape to run the tests on, in pixels. PrintTo makes a failing case show its name
// instead of a dump of the struct's bytes.
struct Screen {
    std::string name;
    int width, height;
    friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
};

class GamePlayLayoutTest : public testing_support::EngineTest, public testing::WithParamInterface<Screen> {
protected:
    // Installs the platform itself at the case's size before the scene loads, so that camera and
    // canvas are laid out for that shape. The closing 0.2 s let the held item appear, which the
    // guide test needs.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformOptions po;
        po.headless = true;
        po.draw = false;
        po.width = GetParam().width;
        po.height = GetParam().height;
        engine::Platform::Install(po);
        Game::RegisterGamePlayScene();
        engine::SceneManager::LoadScene(Game::SceneConst::GamePlayScene);
        gm = engine::FindObjectOfType<Game::GameManager>();
        ASSERT_NE(gm, nullptr);
        Seconds(0.2f);
    }
    // The first object of that name in the scene, found depth first from the roots.
    static engine::GameObject* Named(const std::string& name) {
        // The whole name is compared with each root before Find looks below that root, so a path
        // such as "SafeArea/Score" is resolved by Find. The result is null when no root leads to
        // the name.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (root->name() == name) return root;
            if (engine::Transform* found = root->transform().Find(name)) return &found->gameObject();
        }
        return nullptr;
    }
    // Null means either that there is no such object or that it has no box collider.
    engine::BoxCollider2D* Box(const char* name) {
        engine::GameObject* go = Named(name);
        return go ? go->GetComponent<engine::BoxCollider2D>() : nullptr;
    }
    Game::GameManager* gm = nullptr;
};

TEST_P(GamePlayLayoutTest, TheWholeContainerAndTheMascotsPathAreInView) {
    engine::Camera* camera = gm->mainCamera.Get();
    const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
    for (const char* wall : {"WallLeft", "WallRight"}) {
        engine::BoxCollider2D* box = Box(wall);
        ASSERT_NE(box, nullptr) << wall;
        const Vector3 c = box->transform().position();
        // The position is taken as the box's centre and size as its full width, so the two edges
        // are half a width to either side. Checking both edges of both walls keeps their full
        // thickness on the screen, not just the inner faces.
        for (float edge : {c.x - box->size().x / 2, c.x + box->size().x / 2}) {
            const float x = camera->WorldToScreenPoint({edge, 0, 0}).x;
            EXPECT_GE(x, 0) << wall;
            EXPECT_LE(x, width) << wall;
        }
    }
    engine::BoxCollider2D* floor = Box("Floor");
    const float floorBottom = floor->transform().position().y - floor->size().y / 2;
    EXPECT_GE(camera->WorldToScreenPoint({0, floorBottom, 0}).y, 0);
    // The mascot at either end of its path.
    const engine::Bounds mascot = gm->pibo->bounds();
    // Only the top of the mascot's bounds is used, since its height is the same along the path.
    // The x values are the path's two ends, so half of the picture may pass the screen's side
    // there.
    for (float x : {-Game::GameManager::kHalfWidth, Game::GameManager::kHalfWidth}) {
        const Vector3 top = camera->WorldToScreenPoint({x, mascot.max().y, 0});
        EXPECT_GE(top.x, 0);
        EXPECT_LE(top.x, width);
        EXPECT_LE(top.y, height);
    }
    // The score and the preview keep to the screen's top corners.
    for (const char* name : {"SafeArea/Score", "SafeArea/NextItem"}) {
        engine::GameObject* go = Named(name);
        ASSERT_NE(go, nullptr) << name;
        auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
        ASSERT_NE(rt, nullptr) << name;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);  // screen pixels on an overlay canvas
        // Corner 0 is the lower left and corner 2 the upper right, which is enough to build the
        // rect.
        const engine::Rect r(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                             corners[2].y - corners[0].y);
        EXPECT_GE(r.xMin(), 0) << name;
        EXPECT_LE(r.xMax(), width) << name;
        EXPECT_LE(r.yMax(), height) << name;
        // On 720x1280 the lower edge must lie above 1024 pixels.
        EXPECT_GT(r.yMin(), height * 0.8f) << name << " stays at the top";
        // The smaller of the left and right gaps counts, so one check serves a left and a right
        // corner; on a 720 wide screen it must be under 108 pixels.
        EXPECT_LT(std::min(r.xMin(), width - r.xMax()), width * 0.15f) << name << " stays at its side";
    }
}

// The glass's rim lies outside the colliders' inner faces and the floor's top, and the held item's guide
// ends on the floor.
TEST_P(GamePlayLayoutTest, TheGlassAndTheGuideAreDrawnOnTheColliders) {
    engine::BoxCollider2D* left = Box("WallLeft");
    engine::BoxCollider2D* floor = Box("Floor");
    ASSERT_NE(Named("Glass"), nullptr);
    auto* glass = Named("Glass")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(glass, nullptr);
    const engine::Sprite& sprite = *glass->sprite();
    const engine::Bounds drawn = glass->bounds();
    const float ppu = sprite.pixelsPerUnit();
    // Turns a world point into a texel by its distance from the drawn lower left corner times the
    // pixels per unit. This holds only while the glass is drawn unscaled and unrotated from the
    // texture's origin.
    auto alphaAt = [&](float worldX, float worldY) {
        const int tx = static_cast<int>((worldX - drawn.min().x) * ppu);
        const int ty = static_cast<int>((worldY - drawn.min().y) * ppu);
        return dynamic_cast<engine::Texture2D&>(sprite.texture()).GetPixel(tx, ty).a;
    };
    const float innerLeft = left->transform().position().x + left->size().x / 2;
    const float floorTop = floor->transform().position().y + floor->size().y / 2;
    const float midY = (floorTop + Game::Layout::kLidY) / 2;
    // The glass's inside may have some alpha of its own, so the samples are compared with this one
    // and not with zero.
    const float interior = alphaAt(0, midY);
    // Samples 0.1 units to either side of a collider's face must fall on different sides of the
    // rim's edge, so a picture shifted by more than that against the physics fails.
    EXPECT_GT(alphaAt(innerLeft - 0.1f, midY), interior + 0.1f) << "rim just outside the wall's face";
    EXPECT_NEAR(alphaAt(innerLeft + 0.1f, midY), interior, 0.02f) << "inside just inside it";
    EXPECT_GT(alphaAt(0, floorTop - 0.1f), interior + 0.1f) << "rim just below the floor's top";
    EXPECT_NEAR(alphaAt(0, floorTop + 0.1f), interior, 0.02f);

    Game::ItemBase* held = gm->spawnItemController->TempItem();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->guide(), nullptr);
    // The lowest point of the guide's sprite is where the player sees the aim end; it may miss the
    // floor by 0.05 units.
    const float guideEnd = held->guide()->GetComponent<engine::SpriteRenderer>()->bounds().min().y;
    EXPECT_NEAR(guideEnd, floorTop, 0.05f);
}

// Height over width runs from about 1.78 to 2.17 and 2.22, and the last case also changes the
// pixel density.
INSTANTIATE_TEST_SUITE_P(Screens, GamePlayLayoutTest,
                         testing::Values(Screen{"720x1280", 720, 1280}, Screen{"720x1560", 720, 1560},
                                         Screen{"1080x2400", 1080, 2400}),
                         testing_support::CaseName());

}  // namespace
