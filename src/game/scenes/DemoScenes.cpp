/*
 * Builds two standalone scenes from code: a star and a ball to drag, and a sheet of paper to paint
 * on. Registration only hands the two builders to the scene manager, and each builder creates its
 * own objects when it is run. Both start with the shared camera and help-line helpers, then make
 * their art and objects, and fill in the public fields of the library's demo component. Shapes are
 * lists of points around the origin, so one star outline serves both as texels to fill and, scaled
 * down, as a physics shape.
 */
#include "game/scenes/DemoScenes.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "physics/Physics2D.h"
#include "physics/PolygonCollider2D.h"
#include "render/Camera.h"
#include "render/Draw.h"
#include "render/Material.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/EventTrigger.h"
#include "ui/PhysicsRaycaster2D.h"
#include "ui/RawImage.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "wuxlib/actionlib/DragObject.h"
#include "wuxlib/draw/demo/DemoManager.h"

namespace Game {

namespace {

using engine::Color;
using engine::Draw;
using engine::GameObject;
using engine::Vector2;

// Texels per world unit, so the 240-texel star is 2.4 units wide. The star's outline is divided by
// the same number; changing only one of the two would part the shape from the picture.
constexpr float kPixelsPerUnit = 100;

// The orthographic size is half the view's height: 6.4 shows 12.8 units from top to bottom. The
// camera stands at z -10 so that sprites at z 0 lie in front of it.
engine::Camera* MainCamera(Color background) {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6.4f);
    camera->SetBackgroundColor(background);
    return camera;
}

// An overlay canvas with a line of help at the top.
engine::Canvas* CanvasWithHelp(const std::string& help) {
    auto* go = GameObject::Create<engine::RectTransform>("Canvas");
    auto* canvas = go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>();
    auto* label = GameObject::Create<engine::RectTransform>("Help", &go->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(&label->transform());
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    // The anchors span the canvas's top edge, so the width is relative to it: -40 with a centred
    // pivot leaves 20 units free on each side. The height, between equal anchors, is a plain 120.
    rt->SetSizeDelta({-40, 120});
    rt->SetAnchoredPosition({0, -30});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText(help);
    text->SetFontSize(30);
    text->SetAlignment(engine::TextAnchor::UpperCenter);
    text->SetColor(Color::white());
    text->SetOutline({0.1f, 0.1f, 0.2f, 1}, 2);
    // The label covers nearly the full width, and as a raycast target it would take pointer events
    // meant for what lies under it.
    text->SetRaycastTarget(false);
    return canvas;
}

// A sprite whose physics shape is `outline` (world units around its centre), dragged by a trigger.
WUXLib::DragObject* Draggable(const std::string& name, std::shared_ptr<engine::Texture2D> art,
                              std::vector<Vector2> outline, engine::Vector3 position) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    auto sprite = engine::Sprite::Create(std::move(art), kPixelsPerUnit);
    // The outline goes into the sprite before the collider is added, because the collider is given
    // no points of its own here.
    sprite->OverridePhysicsShape({std::move(outline)});
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    go->AddComponent<engine::PolygonCollider2D>();
    auto* drag = go->AddComponent<WUXLib::DragObject>();
    drag->isInitAwake = false;  // the demo starts both
    drag->eventTrigger = go->AddComponent<engine::EventTrigger>();
    return drag;
}

// Walks the corners counter-clockwise from the top, outer and inner in turn. With 5 points the
// step is 36 degrees: corner 0 lies at 90 degrees on the outer radius, corner 1 at 126 degrees on
// the inner one. The first corner is not repeated at the end, and zero points give an empty list.
std::vector<Vector2> StarOutline(float outer, float inner, int points) {
    std::vector<Vector2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = 3.14159265f * (0.5f + static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return out;
}

void BuildDragDemo(engine::Scene&) {
    engine::Physics2D::Install();
    // The raycaster lets pointer events reach objects that have 2D colliders; without it the
    // triggers on the star and the ball would stay silent.
    MainCamera(Color::FromRGBA8(58, 82, 120))->gameObject().AddComponent<engine::PhysicsRaycaster2D>();
    CanvasWithHelp("Drag the star anywhere.\nThe ball only slides sideways.");

    auto star = engine::Texture2D::Create(240, 240);
    const auto starPixels = StarOutline(118, 50, 5);
    std::vector<Vector2> starArt;
    // Texels count from the texture's corner, so the centred outline moves by half of 240. The top
    // corner (0, 118) lands at (120, 238), and in world units below it becomes (0, 1.18).
    for (Vector2 p : starPixels) starArt.push_back({p.x + 120, p.y + 120});
    Draw::FillPolygon(*star, starArt, Color::FromRGBA8(255, 206, 84));
    star->Apply();
    std::vector<Vector2> starShape;
    for (Vector2 p : starPixels) starShape.push_back(p / kPixelsPerUnit);
    auto* first = Draggable("Star", star, starShape, {-1.2f, 1.5f, 0});

    auto ball = Draw::Ball(200, Color::FromRGBA8(120, 200, 255), true);
    // A polygon of 24 corners, 15 degrees apart, stands in for the circle; its radius of 0.98
    // units equals 98 texels.
    std::vector<Vector2> circle;
    for (int i = 0; i < 24; ++i) {
        const float angle = 2 * 3.14159265f * static_cast<float>(i) / 24;
        circle.push_back({0.98f * std::cos(angle), 0.98f * std::sin(angle)});
    }
    auto* second = Draggable("Ball", ball, circle, {1.2f, -2.5f, 0});
    second->SetVertical(false);

    auto* demo = GameObject::Create("Demo")->AddComponent<WUXLib::DemoDragObject>();
    demo->dragObject0 = first;
    demo->dragObject1 = second;
}

std::shared_ptr<engine::Texture2D> SoftDot(int size) {
    auto t = engine::Texture2D::Create(size, size);
    const float r = static_cast<float>(size) / 2;
    Draw::FillCircle(*t, {r, r}, r - 1, Color::white());
    t->Apply();
    return t;
}

// The outline is centred on the origin and moved to the texture's middle. For size 96 the outer
// radius is 47 and the shift 48, so the top corner lies at y 95, one texel inside the edge.
std::shared_ptr<engine::Texture2D> StarStamp(int size, int points) {
    auto t = engine::Texture2D::Create(size, size);
    const float r = static_cast<float>(size) / 2;
    std::vector<Vector2> outline;
    for (Vector2 p : StarOutline(r - 1, r * 0.45f, points)) outline.push_back({p.x + r, p.y + r});
    Draw::FillPolygon(*t, outline, Color::white());
    t->Apply();
    return t;
}

void BuildDrawDemo(engine::Scene&) {
    MainCamera(Color::FromRGBA8(70, 70, 84));
    engine::Canvas* canvas =
        CanvasWithHelp("Paint with the mouse.\nA, B, C: brushes. 1, 2, 3: red, yellow, green.");
    auto* go = GameObject::Create<engine::RectTransform>("Paper", &canvas->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
    rt->SetPivot({0, 0});  // canvas positions start at the image's lower-left corner
    // At the scale below, a 1000 x 800 image covers 700 x 560, so it runs from -350 to 350 across
    // and from -340 to 220 upwards, measured from its anchor.
    rt->SetAnchoredPosition({-350, -340});
    rt->SetLocalScale({0.7f, 0.7f, 1});  // the demo's 1000 x 800 image on a 720-wide screen
    auto* image = go->AddComponent<engine::RawImage>();
    auto* demo = go->AddComponent<WUXLib::DemoManager>();
    demo->eventTrigger = go->AddComponent<engine::EventTrigger>();
    // Used twice on purpose: as the material's starting texture and as the first brush's only one.
    // As that brush leaves the material's texture alone, the two have to match.
    auto dot = SoftDot(64);
    auto material = engine::Material::Create("Hidden/Stamp");
    material->SetTexture("_BrushTex", dot);  // a one-texture brush keeps the material's texture
    demo->drawTexIns.SetBlitMaterial(material);
    demo->drawTexIns.SetDrawImage(image);
    demo->brush0 = WUXLib::BrushStats({dot}, 1, 2, 10, 3);
    demo->brush1 = WUXLib::BrushStats({StarStamp(96, 5), StarStamp(96, 6)}, 0.6f, 8, 24, 6);
    demo->brush2 = WUXLib::BrushStats({SoftDot(128)}, 0.3f, 4, 16, 4);
}

}  // namespace

void RegisterDemoScenes() {
    engine::SceneManager::Register(DemoDragScene, BuildDragDemo);
    engine::SceneManager::Register(DemoDrawScene, BuildDrawDemo);
}

}  // namespace Game
