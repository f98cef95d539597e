/*
 * Builds repeatable content for rendering: a board whose positions, angles and colours follow from
 * loop indices, and a menu painted from two textures made once in the constructor. BuildBoard
 * leaves stepping and drawing to the caller, while MenuScreen draws straight into the current
 * frame.
 */
#include "support/RenderScenes.h"

#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "render/Camera.h"
#include "render/Draw.h"
#include "render/Graphics.h"
#include "render/Painter.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"

namespace testing_support {

using namespace engine;

void BuildBoard(int items, int effects) {
    SceneManager::CreateScene("Board");
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
    std::vector<std::shared_ptr<Sprite>> looks;
    for (int id = 0; id <= 10; ++id) {
        const float hue = static_cast<float>(id) / 10.0f;
        // Size and colour both follow the id: 64 for id 0 up to 304 for id 10.
        auto tex =
            Draw::Ball(64 + id * 24, Color(1.0f - hue * 0.5f, 0.6f + hue * 0.2f, 0.4f + hue * 0.5f), true);
        looks.push_back(Sprite::Create(tex, 100));
    }
    for (int i = 0; i < items; ++i) {
        auto* go = GameObject::Create("Item");
        const int id = i % 6;  // mostly small items, as on a real board
        // Rows of ten, filled upwards: item 23 lands at x -1.5, y -6. The row is an integer
        // division made before the cast, so a row shares one height.
        go->transform().SetPosition(
            {-4.5f + static_cast<float>(i % 10), -8.0f + static_cast<float>(i / 10), 0});
        // Angles step by 37 degrees and wrap, so item 10 is turned by 10.
        go->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(looks[static_cast<size_t>(id)]);
        r->SetColor(Color(1, 1, 1, 0.9f));
    }
    for (int i = 0; i < effects; ++i) {
        auto* go = GameObject::Create("Effect");
        // Kept inactive until the particle system is fully set, so it becomes active with these
        // settings and not the defaults.
        go->SetActive(false);
        go->transform().SetPosition({-4.0f + static_cast<float>(i), 2, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.loop = true;
        ps->main.startLifetime = MinMax(0.5f, 1.0f);
        ps->main.startSpeed = MinMax(1, 3);
        ps->main.startSize = MinMax(0.2f, 0.5f);
        ps->main.gravityModifier = 0.3f;
        ps->emission.rateOverTime = 40;
        ps->sizeOverLifetime.enabled = true;
        ps->colorOverLifetime.enabled = true;
        go->SetActive(true);
    }
}

MenuScreen::MenuScreen()
    : backdrop_(Draw::Solid(Graphics::screenWidth(), Graphics::screenHeight(), Color(0.9f, 0.85f, 0.8f))),
      panel_(Draw::Panel(512, 256, 40, Color(1, 1, 1, 0.85f), Color(0.3f, 0.3f, 0.4f), 6)) {}

void MenuScreen::Draw() const {
    RenderTexture& frame = Graphics::frame();
    // Replaces the old contents, so the frame needs no clearing. The backdrop took the screen's
    // size at construction, so build a new MenuScreen if that size changes.
    Graphics::Copy(*backdrop_, frame);
    Painter painter(frame);
    // Tops run from 40 to 1140 in steps of 100 while a panel is 256 high, so neighbours overlap,
    // up to three deep, and their alpha is blended over earlier panels.
    for (int i = 0; i < 12; ++i)
        painter.DrawTexture(*panel_, Rect(104, static_cast<float>(40 + i * 100), 512, 256));
}

}  // namespace testing_support
