#pragma once
// One droppable, mergeable item: a round sprite with a 2D body and a circle collider, made from the
// template of its id (0 to 10). Held by the mascot it is static with no collider and cannot merge; dropped
// or made by a merge it is dynamic and merges with an equal item it touches; two seconds after it was
// dropped (or made) it watches the danger line, the trigger tagged "Finish".
//
// The first item of a touching pair to hear the contact runs the merge: it raises the merge notifications
// (GameManager creates the next item inside that call), then both items go static without colliders, fade
// out over 0.15 s and are destroyed. Contacts are heard after the physics step, so the body and collider
// changes made here reach the world right after the step's last message.
//
// Children of an item, by index: 0 the aiming guide, 1 the tools' target marker (with the switch's hint
// inside it), 2 the "Enemy" trigger by which the tools find the item. Main thread only.
#include <memory>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"
#include "kelbo/tessary/Tessary.h"
#include "physics/Rigidbody2D.h"
#include "tween/Tween.h"

namespace engine {
class CircleCollider2D;
class GameObject;
class Material;
class PhysicsMaterial2D;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class ItemBase : public engine::Component {
public:
    static constexpr int kMaxId = 10;
    static constexpr float kMergeFade = 0.15f;
    static constexpr float kToolFade = 0.1f;
    static constexpr float kFinishDelay = 2.0f;
    static constexpr int kLiftedSortingOrder = 3;
    static constexpr const char* FinishTag = "Finish";
    static constexpr const char* EnemyTag = "Enemy";

    // Set on the template.
    int itemScore = 0;
    int id = 0;
    float area = 0;
    float _friction = 0.4f;
    float _bounciness = 0;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::PhysicsMaterial2D* material = nullptr;  // shared by the template's copies; owned by Resources
    engine::Handle<engine::GameObject> tutUseTool;
    engine::Handle<engine::CircleCollider2D> circleCollider;
    std::shared_ptr<engine::Material> shaderFade;
    Kelbo::BoolReference isFinishGameRef;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    int SaveData() const { return id; }
    float Area() const { return area; }
    engine::GameObject* TutUseTool() const { return tutUseTool.Get(); }
    void SetTutUseTool(engine::GameObject* marker) { tutUseTool = marker; }
    const std::shared_ptr<engine::Material>& ShaderFade() const { return shaderFade; }
    // The aiming guide (child 0), shown while the item is held; null without children.
    engine::GameObject* guide() const;
    void SetShaderFade(std::shared_ptr<engine::Material> fade) { shaderFade = std::move(fade); }

    // Runtime state.
    // In the mascot's hands, above the container: from SetupDefautItem until OnDrop. Not on the board, so
    // no tool acts on it and nothing freezes it.
    bool isHeld() const { return _isHeld; }
    bool canSpawn() const { return _canSpawn; }
    // Its destruction has begun (a merge's fade or a tool's): it is no longer part of the board, so it is
    // neither saved nor merged.
    bool isDestroying() const { return _isDestroying; }
    bool isCheckFinish() const { return _isCheckFinish; }
    float tensionForce() const { return _tensionForce; }

    // Makes this the held item: cannot merge, static, no collider.
    void SetupDefautItem();
    // Writes friction and bounciness into the material; 2 s later (real time) the danger-line check
    // becomes `isFinish`.
    void SetupItem(bool isFinish);
    void SetupItemPhysics(engine::RigidbodyType2D physic, bool isColider);
    // Released by the player: falls, may merge, watches the danger line 2 s later (game time).
    void OnDrop();
    // Pulls the item towards every collider within its radius + 0.2, by `tensi` over the distance to each.
    void ApplySurfaceTension(float tensi);
    // Lifts the sprite above the other items (the switch tool carries it over them).
    void OnChangeLayer();
    // A tool's removal: leaves the board at once, fades out over 0.1 s, then destroys the item.
    void SetMaterialOnDestroy();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine DropRoutine();
    engine::Routine MergeRoutine(engine::Handle<ItemBase> other);
    // Leaves the board, wears `fade`, goes static without collider and fades the sprite to clear; returns
    // the fade.
    engine::Tween BeginFade(const std::shared_ptr<engine::Material>& fade, float duration);
    engine::Handle<engine::Rigidbody2D> rb;
    bool _isHeld = false;
    bool _canSpawn = true;
    bool _isDestroying = false;
    bool _isCheckFinish = false;
    float _tensionForce = 0;
};

}  // namespace Game
