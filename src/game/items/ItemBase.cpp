/*
 * Takes an item from held to dropped to merged or removed, with flags deciding what it may do at
 * each stage. SetupDefautItem clears _canSpawn and freezes the body; OnDrop reverses both and sets
 * _isCheckFinish after a wait. A contact between two matching items clears _canSpawn on both and
 * starts MergeRoutine. Merges and tool removals share BeginFade, which takes the item out of play
 * before its sprite fades.
 */
#include "game/items/ItemBase.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "core/Wait.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/SoundCatalogue.h"
#include "game/controllers/MergeNotifications.h"
#include "game/eventmaster/EventManager.h"
#include "physics/CircleCollider2D.h"
#include "physics/Collision2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsMaterial2D.h"
#include "render/Material.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"

namespace Game {

using engine::Handle;
using engine::RigidbodyType2D;

namespace {
constexpr float kTensionReach = 0.2f;
constexpr float kTensionMinDistance = 1e-5f;
}  // namespace

void ItemBase::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

engine::GameObject* ItemBase::guide() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

void ItemBase::OnDestroy() { engine::Tweens::Kill(gameObject()); }

void ItemBase::SetupDefautItem() {
    _isHeld = true;
    _canSpawn = false;
    SetupItem(false);
    SetupItemPhysics(RigidbodyType2D::Static, false);
}

void ItemBase::SetupItem(bool isFinish) {
    if (material) {
        material->SetFriction(_friction);
        material->SetBounciness(_bounciness);
    }
    // The delay can outlast the item, so the call holds a Handle and tests it. At normal time
    // scale, an item set up at 0 s and dropped at 1 s gets false here at 2 s and true from
    // DropRoutine at 3 s.
    engine::Tweens::DelayedCall(
        kFinishDelay,
        [self = Handle<ItemBase>(this), isFinish] {
            if (self) self->_isCheckFinish = isFinish;
        },
        true);
}

void ItemBase::SetupItemPhysics(RigidbodyType2D physic, bool isColider) {
    if (circleCollider) circleCollider->SetEnabled(isColider);
    if (rb) rb->SetBodyType(physic);
}

void ItemBase::OnDrop() { StartCoroutine(DropRoutine()); }

engine::Routine ItemBase::DropRoutine() {
    _isHeld = false;
    _canSpawn = true;
    if (engine::GameObject* aim = guide()) aim->SetActive(false);
    SetupItemPhysics(RigidbodyType2D::Dynamic, true);
    AudioSoManager::Instance()->PlaySoundById(SoundCatalogue::kDrop, false);
    co_await engine::WaitForSeconds(kFinishDelay);
    // The routine ends with its item, so reaching here means the item still exists.
    _isCheckFinish = true;
}

void ItemBase::ApplySurfaceTension(float tensi) {
    if (!circleCollider || !rb) return;
    const engine::Vector2 center = transform().position();
    const float reach = circleCollider->radius() + kTensionReach;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(center, reach)) {
        // Leaves out the item's own parts and the "Enemy" triggers; a neighbour's trigger could
        // otherwise pull a second time beside its circle.
        if (c->CompareTag(EnemyTag) || &c->gameObject() == &gameObject()) continue;
        const engine::Vector2 offset = engine::Vector2(c->transform().position()) - center;
        const float distance = offset.magnitude();
        _tensionForce = tensi;
        // A collider at (nearly) the same place has no direction to pull in.
        if (distance <= kTensionMinDistance) continue;
        // Dividing by distance twice gives a unit direction, then a strength that falls with
        // distance: offset (0.3, 0.4) is 0.5 long, so a `tensi` of 2 gives an impulse of (2.4,
        // 3.2).
        rb->AddForce(offset / distance * (tensi / distance), engine::ForceMode2D::Impulse);
    }
}

void ItemBase::OnChangeLayer() {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(kLiftedSortingOrder);
}

engine::Tween ItemBase::BeginFade(const std::shared_ptr<engine::Material>& fade, float duration) {
    _isDestroying = true;
    _canSpawn = false;
    SetupItemPhysics(RigidbodyType2D::Static, false);
    // The empty tween tells SetMaterialOnDestroy that there is no fade to wait for, so it destroys
    // the item at once.
    if (!spriteRenderer) return {};
    if (fade) spriteRenderer->SetSharedMaterial(fade);
    return engine::Tweens::Fade(*spriteRenderer, 0, duration);
}

void ItemBase::SetMaterialOnDestroy() {
    engine::Tween fade = BeginFade(shaderFade, kToolFade);
    if (!fade.IsActive()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    // The fade's target is the item's own renderer, so the completion never runs for a destroyed item.
    fade.OnComplete([self = Handle<ItemBase>(this)] {
        if (self) engine::Object::Destroy(&self->gameObject());
    });
}

void ItemBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // No merge begins once the round is over: it would score after the end.
    if (!_canSpawn || !collision.gameObject || isFinishGameRef.Value()) return;
    if (!gameObject().CompareTag(collision.gameObject->tag())) return;
    auto* other = collision.gameObject->GetComponent<ItemBase>();
    if (!other || other == this || other->id != id || !other->_canSpawn) return;
    // Both flags drop before the routine starts, so the partner's report of the same contact fails
    // the test above and the pair scores once. A third equal item touching either of them is
    // turned away too.
    _canSpawn = false;
    other->_canSpawn = false;
    StartCoroutine(MergeRoutine(other));
}

engine::Routine ItemBase::MergeRoutine(Handle<ItemBase> other) {
    // Two items of id 9 ask for a 10 halfway between them; two of id 10 make nothing and score
    // double, so an itemScore of 50 gives 100.
    if (id < kMaxId) {
        const engine::Vector3 position = (transform().position() + other->transform().position()) * 0.5f;
        MergeNotifications::OnMergeItem.Invoke(position, id + 1);
        MergeNotifications::OnUpdateScore.Invoke(itemScore);
    } else {
        MergeNotifications::OnUpdateScore.Invoke(itemScore * 2);
    }
    BeginFade(shaderFade, kMergeFade);
    // Tested again because the notification handlers have run since the merge began, and once more
    // after the wait, which spans frames.
    if (other) other->BeginFade(shaderFade, kMergeFade);
    co_await engine::WaitForSeconds(kMergeFade);
    engine::Object::Destroy(&gameObject());
    if (other) engine::Object::Destroy(&other->gameObject());
}

void ItemBase::OnTriggerEnter2D(engine::Collider2D& other) {
    // The flag is still false while a fresh item falls, so crossing the line within two seconds of
    // the drop does not end the round.
    if (!_isCheckFinish || !other.CompareTag(FinishTag) || isFinishGameRef.Value()) return;
    // Cleared before the event goes out, so a second entry during its handlers cannot finish twice.
    _isCheckFinish = false;
    EventManager::TriggerEvent(EventName::FinishGame);
}

}  // namespace Game
