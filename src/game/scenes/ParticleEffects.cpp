#include "game/scenes/ParticleEffects.h"

#include <algorithm>
#include <string>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/scenes/ItemArt.h"
#include "render/Draw.h"
#include "render/ParticleSystem.h"

namespace Game {

namespace {

using engine::Color;
using engine::MinMax;
using engine::ParticleSystem;
using engine::ParticleSystemShapeType;
using Texture = std::shared_ptr<engine::Texture>;

Color Lighter(Color c, float t) { return Color::Lerp(c, Color::white(), t); }

// A one-shot system that fades and shrinks its particles and destroys its object when done.
ParticleSystem& OneShot(engine::GameObject& go, float duration) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->main.duration = duration;
    ps->main.loop = false;
    ps->main.playOnAwake = true;
    ps->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    ps->sizeOverLifetime = {true, 1.0f, 0.2f};
    ps->colorOverLifetime = {true, Color::white(), Color::white().WithAlpha(0)};
    ps->SetSortingOrder(ParticleEffects::kSortingOrder);
    return *ps;
}

// A child system of an effect: it ends with its parent, which waits for its particles.
ParticleSystem& Layer(engine::GameObject& root, const char* name, float duration) {
    ParticleSystem& ps = OneShot(*engine::GameObject::Create(name, &root.transform()), duration);
    ps.main.stopAction = engine::ParticleSystemStopAction::None;
    ps.SetSortingOrder(ParticleEffects::kSortingOrder + 1);
    return ps;
}

std::unique_ptr<engine::Prefab> Merge(int newId, float radius, Texture star) {
    const Color color = ItemArt::ItemColor(newId);
    return std::make_unique<engine::Prefab>("Merge " + std::to_string(newId), [=](engine::GameObject& root) {
        ParticleSystem& pop = OneShot(root, 0.1f);
        pop.emission.bursts = {{0, 16 + 2 * newId}};
        pop.shape = {ParticleSystemShapeType::Circle, radius * 0.6f, 0};
        pop.main.startLifetime = {0.35f, 0.65f};
        pop.main.startSpeed = {1.5f + radius, 3.0f + 2.5f * radius};
        pop.main.startSize = {0.12f + 0.1f * radius, 0.25f + 0.18f * radius};
        pop.main.startColorMin = color;
        pop.main.startColorMax = Lighter(color, 0.5f);
        pop.main.gravityModifier = 0.35f;

        ParticleSystem& sparkle = Layer(root, "Stars", 0.1f);
        sparkle.texture = star;
        sparkle.emission.bursts = {{0, 5 + newId / 2}};
        sparkle.shape = {ParticleSystemShapeType::Circle, radius * 0.8f, 0};
        sparkle.main.startLifetime = {0.4f, 0.6f};
        sparkle.main.startSpeed = {0.5f, 1.5f};
        sparkle.main.startSize = {0.25f + 0.1f * radius, 0.4f + 0.15f * radius};
        sparkle.main.startRotation = {0, 90};
        sparkle.main.startColorMin = Color::white();
        sparkle.main.startColorMax = Lighter(color, 0.7f);
    });
}

std::unique_ptr<engine::Prefab> Boom() {
    return std::make_unique<engine::Prefab>("Boom", [](engine::GameObject& root) {
        ParticleSystem& fire = OneShot(root, 0.1f);
        fire.emission.bursts = {{0, 34}};
        fire.shape = {ParticleSystemShapeType::Cone, 0.3f, 70};
        fire.main.startLifetime = {0.3f, 0.7f};
        fire.main.startSpeed = {3.5f, 8.0f};
        fire.main.startSize = {0.3f, 0.7f};
        fire.main.startColorMin = Color::FromRGBA8(255, 120, 40);
        fire.main.startColorMax = Color::FromRGBA8(255, 225, 90);
        fire.main.gravityModifier = 0.6f;

        ParticleSystem& smoke = Layer(root, "Smoke", 0.1f);
        smoke.SetSortingOrder(ParticleEffects::kSortingOrder - 1);
        smoke.emission.bursts = {{0, 10}};
        smoke.shape = {ParticleSystemShapeType::Cone, 0.5f, 50};
        smoke.main.startLifetime = {0.6f, 1.0f};
        smoke.main.startSpeed = {1.0f, 2.5f};
        smoke.main.startSize = {0.7f, 1.2f};
        smoke.main.startColorMin = Color(0.45f, 0.42f, 0.5f, 0.6f);
        smoke.main.startColorMax = Color(0.7f, 0.68f, 0.75f, 0.6f);
        smoke.sizeOverLifetime = {true, 0.6f, 1.4f};

        ParticleSystem& flash = Layer(root, "Flash", 0.05f);
        flash.emission.bursts = {{0, 1}};
        flash.shape = {ParticleSystemShapeType::Circle, 0, 0};
        flash.main.startLifetime = 0.18f;
        flash.main.startSpeed = 0.0f;
        flash.main.startSize = 3.0f;
        flash.main.startColorMin = flash.main.startColorMax = Color(1, 0.95f, 0.7f, 0.9f);
        flash.sizeOverLifetime = {true, 0.5f, 1.2f};
    });
}

std::unique_ptr<engine::Prefab> Hammer(int itemId, Texture star) {
    const Color color = ItemArt::ItemColor(itemId);
    return std::make_unique<engine::Prefab>("Hammer " + std::to_string(itemId),
                                            [=](engine::GameObject& root) {
                                                // Played at scale 3: the numbers here are a third of what
                                                // shows.
                                                ParticleSystem& shards = OneShot(root, 0.1f);
                                                shards.emission.bursts = {{0, 18}};
                                                shards.shape = {ParticleSystemShapeType::Cone, 0.1f, 75};
                                                shards.main.startLifetime = {0.4f, 0.8f};
                                                shards.main.startSpeed = {1.0f, 2.2f};
                                                shards.main.startSize = {0.06f, 0.14f};
                                                shards.main.startRotation = {0, 360};
                                                shards.main.startColorMin = color;
                                                shards.main.startColorMax = Lighter(color, 0.35f);
                                                shards.main.gravityModifier = 0.5f;

                                                ParticleSystem& stars = Layer(root, "Stars", 0.1f);
                                                stars.texture = star;
                                                stars.emission.bursts = {{0, 6}};
                                                stars.shape = {ParticleSystemShapeType::Cone, 0.05f, 60};
                                                stars.main.startLifetime = {0.3f, 0.5f};
                                                stars.main.startSpeed = {0.6f, 1.4f};
                                                stars.main.startSize = {0.1f, 0.18f};
                                                stars.main.startColorMin = Color::white();
                                                stars.main.startColorMax = Color::FromRGBA8(255, 240, 150);
                                            });
}

std::unique_ptr<engine::Prefab> Switch(Texture star) {
    return std::make_unique<engine::Prefab>("Switch", [=](engine::GameObject& root) {
        ParticleSystem& swirl = OneShot(root, 0.6f);
        swirl.texture = star;
        swirl.emission.rateOverTime = 40;
        swirl.shape = {ParticleSystemShapeType::Circle, 0.9f, 0};
        swirl.main.startLifetime = {0.3f, 0.6f};
        swirl.main.startSpeed = {0.4f, 1.2f};
        swirl.main.startSize = {0.15f, 0.35f};
        swirl.main.startRotation = {0, 90};
        swirl.main.startColorMin = Color::white();
        swirl.main.startColorMax = Color::FromRGBA8(255, 230, 120);
    });
}

}  // namespace

std::vector<std::unique_ptr<engine::Prefab>> ParticleEffects::Build(const ItemSettings& settings) {
    auto starTexture = engine::Texture2D::Create(64, 64);
    engine::Draw::RadialHighlight(*starTexture, {32, 32}, 30, Color(1, 1, 1, 0.6f));
    engine::Draw::Star(*starTexture, {32, 32}, 30, 11, 4, Color::white());
    starTexture->name = "sparkle";
    starTexture->Apply();
    const Texture star = starTexture;

    std::vector<std::unique_ptr<engine::Prefab>> effects;
    effects.reserve(kCount);
    for (int newId = 1; newId < ItemSettings::kItemCount; ++newId)
        effects.push_back(Merge(newId, settings.items[static_cast<size_t>(newId)].radius, star));
    effects.push_back(Boom());
    for (int id = 0; id < ItemSettings::kItemCount; ++id) effects.push_back(Hammer(id, star));
    effects.push_back(Switch(star));
    return effects;
}

}  // namespace Game
