/*
 * Turns button presses and taps into a tool's work on the items in the container. A press runs
 * ChangeCurrency, which picks the tool and adds the panel scene; the UseTool event then arms it,
 * and Update passes later pointer presses to the handler of the chosen type. Hammer and boom go
 * through BeginEffectOnTap, the switch through HandleEnemyHit, and a valid target starts a
 * coroutine that plays the effect over several frames. These coroutines hold items by Handle and
 * look them up again after a wait, since an item can be destroyed in between. EndUseTool clears
 * the flags that mark the stage reached.
 */
#include "game/controllers/ToolController.h"

#include <exception>
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/SoundCatalogue.h"
#include "game/audios/VibrationController.h"
#include "game/const/SceneConst.h"
#include "game/controllers/ParticleController.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/items/ItemBase.h"
#include "input/Input.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Camera.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace Game {

using engine::Ease;
using engine::Handle;
using engine::Tweens;
using engine::Vector3;

namespace {

constexpr int kMarkerChild = 1;   // an item's target marker
constexpr int kLastPairedId = 9;  // id 10 never counts as unpaired

// The hammer: where it starts (local to its parent), how it flies and strikes.
constexpr Vector3 kHammerStart{0.373f, -8.0f, 0};
constexpr Vector3 kHammerStartScale{0.7f, 0.7f, 0};
constexpr float kHammerStartAngle = 15;
constexpr float kHammerOffsetX = 2.5f;
constexpr float kHammerFlight = 0.2f;
constexpr float kHammerGrow = 1.3f;
constexpr float kHammerGrowSeconds = 0.3f;
constexpr float kHammerBackAngle = -45;
constexpr float kHammerBackSeconds = 0.4f;
constexpr float kHammerStrikeAngle = 45;
constexpr float kHammerStrikeSeconds = 0.3f;
constexpr Vector3 kTurnedUp{-90, 0, 0};  // the hit and boom effects face the camera
constexpr float kHammerParticleScale = 3;
constexpr int kHammerVibrationMs = 300;
constexpr int kHammerVibrationAmplitude = 3;
constexpr float kHammerShakeSeconds = 0.3f;

// Effect numbers of the particle player.
constexpr int kBoomParticle = 10;
// Ids 0 to 10 give effects 11 to 21, so the range ends just below kSwitchParticle; a higher id
// would run into it.
constexpr int kHammerParticleFirst = 11;  // + the item's id
constexpr int kSwitchParticle = 22;

// The switch lifts its item from the items' own scale (0.7) to 1 and sets it back while carrying it.
constexpr float kSwitchLiftScale = 1.0f;
constexpr float kSwitchLiftSeconds = 0.3f;
constexpr float kSwitchItemRestScale = 0.7f;
// Slightly shorter than the carry, so the item is back at its rest size before it gets its
// collider and dynamic body again.
constexpr float kSwitchRestSeconds = 0.29f;
constexpr float kSwitchCarrySeconds = 0.3f;
constexpr float kSwitchShakeSeconds = 0.2f;

constexpr float kBoomStepSeconds = 0.2f;
constexpr float kBoomEndSeconds = 0.5f;
constexpr float kBoomShakeSeconds = 0.18f;
constexpr float kBoomShakeGrowth = 0.3f;  // strength 0.3, 0.6, 0.9, ... item by item
constexpr int kBoomShakeVibrato = 100;
constexpr int kBoomVibrationMs = 190;
constexpr int kBoomVibrationAmplitude = 2;

constexpr int kShakeVibrato = 10;
constexpr float kShakeStrength = 1;

// Null for an item with fewer than two children, so test the result before use.
engine::GameObject* Marker(ItemBase& item) {
    engine::Transform& t = item.transform();
    return t.childCount() > kMarkerChild ? &t.GetChild(kMarkerChild)->gameObject() : nullptr;
}

void SetMarker(engine::Button* button, bool shown) {
    if (button && button->transform().childCount() > 0)
        button->transform().GetChild(0)->gameObject().SetActive(shown);
}

void ScaleButton(engine::Button* button, float scale) {
    if (button) Tweens::Scale(button->transform(), scale, ToolController::kButtonScaleSeconds);
}

}  // namespace

// Looked up on every call, so no reference to the record is kept between calls.
Currency& ToolController::currency() const { return GameDataManager::Instance()->LocalData().Currency(); }

void ToolController::Awake() {
    if (!camera) camera = engine::Camera::main();
}

void ToolController::Start() {
    EventManager::RegisterEvent(EventName::UseTool, {this, &ToolController::UseTool});
    EventManager::RegisterEvent(EventName::EndUseTool, {this, &ToolController::EndUseTool});
    EventManager::RegisterEvent(EventName::UpdateToolAmount, {this, &ToolController::UpdateToolAmount});
    InitTool();
}

// Mirrors Start: an event registered there needs its counterpart here, or the bus keeps a handler
// bound to a destroyed component.
void ToolController::OnDestroy() {
    EventManager::UnRegisterEvent(EventName::UseTool, {this, &ToolController::UseTool});
    EventManager::UnRegisterEvent(EventName::EndUseTool, {this, &ToolController::EndUseTool});
    EventManager::UnRegisterEvent(EventName::UpdateToolAmount, {this, &ToolController::UpdateToolAmount});
}

void ToolController::InitTool() { UpdateToolAmount(); }

void ToolController::UpdateToolAmount() {
    const auto& tools = currency().GetTools();
    // Entry 0 of the stock has no text: text 0 shows tools[1], text 1 tools[2] and text 2
    // tools[3], so entries 1 to 3 must exist.
    for (size_t i = 0; i < textAmount.size(); ++i)
        if (engine::Text* text = textAmount[i].Get()) text->SetText(std::to_string(tools[i + 1].Amount));
}

// _isChangeTool tells a first press from a second one: the first chooses, the second falls through
// to the cancelling steps at the end, whichever button it came from.
void ToolController::ChangeCurrency(int buttonType) {
    if (isActiveTool) return;
    if (!_isChangeTool) {
        _isChangeTool = true;
        // With fewer than two items the press also falls through; EndUseTool then clears the
        // _isChangeTool just set, so the next press counts as a first one again.
        if (GetItems().size() > 1) {
            // Must be false here, or OpenPopUp would return at once without adding the panel.
            _isUseTool = false;
            _type = static_cast<CurrencyType>(buttonType);
            currency().currencyType = _type;
            _countSwitchItem = 0;
            SelectTool();
            OpenPopUp();
            return;
        }
    }
    // Read before EndUseTool, which clears _isUseTool; read afterwards, it would be false and the
    // panel would stay open.
    const bool panelOpened = _isUseTool;
    EndUseTool();
    if (panelOpened) ClosePopUp();
}

void ToolController::ClosePopUp() {
    isActivePopUpRef.Value(false);
    // A panel still loading is cancelled; one already closing by its own buttons is closed once more, which
    // changes nothing.
    if (FyxCommon::SceneManagerWrapper::IsSceneLoaded(SceneConst::ToolPanel))
        FyxCommon::SceneManagerWrapper::Close(SceneConst::ToolPanel);
}

void ToolController::SelectTool() {
    SetMarker(hammerTool.Get(), _type == CurrencyType::HAMMER);
    SetMarker(switchTool.Get(), _type == CurrencyType::SWITCH);
    SetMarker(boomTool.Get(), _type == CurrencyType::BOOM);
    // All three sizes start at rest and only the chosen one is replaced, so a choice of the switch
    // gives 0.7, 0.75 and 0.6.
    float hammer = kHammerRestScale, swap = kSwitchRestScale, boom = kBoomRestScale;
    switch (_type) {
        case CurrencyType::HAMMER:
            hammer = 0.8f;
            break;
        case CurrencyType::SWITCH:
            swap = 0.75f;
            break;
        case CurrencyType::BOOM:
            boom = 0.65f;
            break;
        case CurrencyType::NONE:
            break;
    }
    ScaleButton(hammerTool.Get(), hammer);
    ScaleButton(switchTool.Get(), swap);
    ScaleButton(boomTool.Get(), boom);
}

engine::Task<> ToolController::OpenPopUp() {
    if (_isUseTool) co_return;
    // Set before the wait, so a second call while the panel is still loading returns at once.
    _isUseTool = true;
    isActivePopUpRef.Value(true);
    EventManager::TriggerEvent(EventName::StopInterLoop);
    bool failed = false;
    try {
        co_await FyxCommon::SceneManagerWrapper::Add(SceneConst::ToolPanel);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Tool panel did not open: ") + e.what());
        failed = true;
    }
    // Without a panel nothing would ever clear the flag or end the choice.
    if (failed) {
        isActivePopUpRef.Value(false);
        EndUseTool();
    }
}

void ToolController::UseTool() {
    if (_type == CurrencyType::NONE || isActiveTool) return;
    // All markers go on first, then the switch takes away those of unpaired items: with ids 1, 1
    // and 4, the item of id 4 loses its marker.
    ActiveItems(GetItems(), true);
    if (_type == CurrencyType::SWITCH) ActiveItems(GetItemByCountByGreaterThan2(), false);
    currency().SetTempTools(static_cast<int>(_type));
    // Set before the event, so a listener that asks IsActiveTool during it already sees an armed
    // tool.
    isActiveTool = true;
    EventManager::TriggerEvent(EventName::DeActiveItem);
}

// A tool chosen but not yet armed gets here too; the handlers test isActiveTool themselves and let
// such a tap pass without effect.
void ToolController::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    switch (_type) {
        case CurrencyType::HAMMER:
            UseHammerTool();
            break;
        case CurrencyType::SWITCH:
            UseSwichtTool();
            break;
        case CurrencyType::BOOM:
            UseBoomTool();
            break;
        case CurrencyType::NONE:
            break;
    }
}

// With no camera this finds nothing, so a tap under an armed tool reads as empty space and ends
// the tool.
engine::Collider2D* ToolController::GetHit() const {
    engine::Camera* cam = camera.Get();
    if (!cam) return nullptr;
    Vector3 screen = engine::Input::mousePosition();
    // ScreenToWorldPoint takes z as the distance from the camera: a camera at z = -10 that looks
    // along the z axis gives 10, which puts the point on the plane z = 0.
    screen.z = -cam->transform().position().z;
    const Vector3 world = cam->ScreenToWorldPoint(screen);
    // The zero direction makes the ray a test of the single point under the pointer.
    return engine::Physics2D::Raycast({world.x, world.y}, {0, 0}).collider;
}

// The tagged collider sits on a child of the item, hence the look-up on its parent.
ItemBase* ToolController::ItemOf(engine::Collider2D& collider) {
    engine::Transform* parent = collider.transform().parent();
    return parent ? parent->gameObject().GetComponent<ItemBase>() : nullptr;
}

void ToolController::BeginEffect() {
    _isActing = true;
    if (mask) mask->SetActive(true);
    ActiveItems(GetItems(), false);
}

// The callers act on three outcomes: ignored leaves the tool armed, not ignored with a null item
// ends it, and an item is a target to work on.
ToolController::ToolTap ToolController::ReadTap() const {
    engine::Collider2D* hit = GetHit();
    if (hit && !hit->CompareTag(ItemBase::EnemyTag)) return {true, nullptr};
    ItemBase* item = hit ? ItemOf(*hit) : nullptr;
    if (item && item->isHeld()) return {true, nullptr};
    return {false, item};
}

// The result is a plain pointer, good only for immediate use; the callers turn it into a Handle or
// read its id before any wait.
ItemBase* ToolController::BeginEffectOnTap() {
    if (!isActiveTool || _isActing) return nullptr;
    const ToolTap tap = ReadTap();
    if (tap.ignored) return nullptr;
    if (!tap.item) {
        EndUseTool();
        return nullptr;
    }
    BeginEffect();
    return tap.item;
}

void ToolController::UseHammerTool() {
    if (ItemBase* item = BeginEffectOnTap()) StartCoroutine(MoveHammer(item));
}

// About 0.9 s pass before the strike lands: 0.2 s of flight, 0.4 s of swinging back and 0.3 s of
// striking. The hammer is looked up again for each step because a wait lies between them.
engine::Routine ToolController::MoveHammer(Handle<ItemBase> target) {
    if (engine::Transform* hammer = hammerTrans.Get(); hammer && target) {
        hammer->SetLocalPosition(kHammerStart);
        hammer->SetLocalScale(kHammerStartScale);
        hammer->SetLocalEulerAngles({0, 0, kHammerStartAngle});
        hammer->gameObject().SetActive(true);
        const Vector3 at = target->transform().position();
        // The flight ends beside the item, in world coordinates: for an item at x = 1 the hammer
        // stops at x = 3.5.
        co_await Tweens::Move(*hammer, {at.x + kHammerOffsetX, at.y, 0}, kHammerFlight)
            .SetEase(Ease::OutBack)
            .WaitForCompletion();
    }
    if (engine::Transform* hammer = hammerTrans.Get()) {
        // Not awaited: the growth (0.3 s) runs alongside the swing back (0.4 s) and is over before
        // the strike begins.
        Tweens::Scale(*hammer, kHammerGrow, kHammerGrowSeconds).SetEase(Ease::OutBack);
        co_await Tweens::LocalRotate(*hammer, {0, 0, kHammerBackAngle}, kHammerBackSeconds)
            .SetEase(Ease::InOutBack)
            .WaitForCompletion();
    }
    if (engine::Transform* hammer = hammerTrans.Get())
        co_await Tweens::LocalRotate(*hammer, {0, 0, kHammerStrikeAngle}, kHammerStrikeSeconds)
            .SetEase(Ease::InOutBack)
            .WaitForCompletion();
    // An item gone meanwhile (a replay) leaves nothing to strike, but the tool still ends.
    if (ItemBase* item = target.Get())
        HammerHit(*item);
    else
        EndUseTool();
    // Reached from both branches, so the picture is hidden even when the target had gone.
    if (hammerTrans) hammerTrans->gameObject().SetActive(false);
}

void ToolController::HammerHit(ItemBase& item) {
    isActivePopUpRef.Value(true);
    AudioSoManager::Instance()->PlaySoundById(SoundCatalogue::kHammer, false);
    ParticleController::Instance()->PlayParticle(
        kHammerParticleFirst + item.Id(), item.transform().position(), kTurnedUp, kHammerParticleScale);
    VibrationController::OnVibration(kHammerVibrationMs, kHammerVibrationAmplitude, true);
    ShakeCamera(kHammerShakeSeconds, kShakeStrength, kShakeVibrato);
    // Runs while the struck item is still in the pool, so the release event reaches the container
    // with it inside. The reference is used again afterwards, so no listener of these events may
    // delete the item on the spot.
    EndUseTool();
    item.SetMaterialOnDestroy();
    isActivePopUpRef.Value(false);
}

void ToolController::UseSwichtTool() {
    if (!isActiveTool || !_isUseTool || _isActing) return;
    // Ends the tool, whatever was tapped, when no two items can be paired. Ids 0, 3 and 5 give 3
    // unpaired of 3 and end it; ids 0, 3 and 3 give 1 of 3 and go on. An empty container, 0 of 0,
    // ends it too.
    if (GetItemByCountByGreaterThan2().size() == GetItems().size()) {
        EndUseTool();
        return;
    }
    const ToolTap tap = ReadTap();
    if (tap.ignored) return;
    if (!tap.item) {
        _countSwitchItem = 0;
        EndUseTool();
        return;
    }
    HandleEnemyHit(*tap.item);
}

void ToolController::HandleEnemyHit(ItemBase& item) {
    // The first tap accepts an item whether or not its marker is shown; the pairing is tested only
    // on the second tap.
    if (_countSwitchItem == 0) {
        if (engine::GameObject* hint = item.TutUseTool()) hint->SetActive(false);
        switchItem0 = &item;
        _countSwitchItem = 1;
        // Narrows the shown markers to the items of the tapped id, the possible partners.
        ActiveItems(GetItemByDifferentId(item.Id()), false);
        return;
    }
    ItemBase* first = switchItem0.Get();
    // A second tap on the same item, on another id, or after the first item was destroyed fails
    // here, and the tool ends with nothing moved.
    if (first && first != &item && first->Id() == item.Id()) {
        StartCoroutine(SwitchItems(&item));
        return;
    }
    _countSwitchItem = 0;
    EndUseTool();
    _isChangeTool = false;
}

engine::Routine ToolController::SwitchItems(Handle<ItemBase> target) {
    _isUseTool = false;
    _isActing = true;
    if (mask) mask->SetActive(true);
    // A copy in the coroutine's own frame, so a later first tap that rewrites switchItem0 cannot
    // redirect this carry.
    Handle<ItemBase> carried = switchItem0;
    if (ItemBase* item = carried.Get()) {
        if (engine::GameObject* hint = item->TutUseTool()) hint->SetActive(false);
        // With its collider off and its body kinematic, the item passes over the others without
        // pushing them or falling.
        item->SetupItemPhysics(engine::RigidbodyType2D::Kinematic, false);
        item->OnChangeLayer();
        co_await Tweens::Scale(item->transform(), kSwitchLiftScale, kSwitchLiftSeconds)
            .SetEase(Ease::InOutBack)
            .WaitForCompletion();
    }
    if (carried && target) {
        AudioSoManager::Instance()->PlaySoundById(SoundCatalogue::kSwitch, false);
        engine::Transform& moved = carried->transform();
        Tweens::Scale(moved, kSwitchItemRestScale, kSwitchRestSeconds).SetEase(Ease::OutBack);
        ParticleController::Instance()->PlayParticleByParent(kSwitchParticle, &moved, 1);
        // Local coordinates fit because both items are children of the pool. The goal is read
        // once, at the start, which relies on the container's items staying frozen while the tool
        // is armed.
        co_await Tweens::LocalMove(moved, target->transform().localPosition(), kSwitchCarrySeconds)
            .SetEase(Ease::InOutBack)
            .WaitForCompletion();
    }
    // Looked up again after the waits. If only the target has gone, the item was not moved and
    // gets its physics back where it is.
    if (ItemBase* item = carried.Get()) {
        ShakeCamera(kSwitchShakeSeconds, kShakeStrength, kShakeVibrato);
        // Dropped onto its partner: the items' own contact rule merges the two.
        item->SetupItemPhysics(engine::RigidbodyType2D::Dynamic, true);
    }
    EndUseTool();
}

void ToolController::UseBoomTool() {
    // The routine works on its own copy: nothing that refills the selection lists reaches it.
    if (ItemBase* item = BeginEffectOnTap()) StartCoroutine(ProcessBoomItems(GetItemsById(item->Id())));
}

engine::Routine ToolController::ProcessBoomItems(ItemList items) {
    for (size_t i = 0; i < items.size(); ++i) {
        co_await engine::WaitForSeconds(kBoomStepSeconds);
        ItemBase* item = items[i].Get();
        if (!item) continue;
        ShakeCamera(kBoomShakeSeconds, kBoomShakeGrowth * static_cast<float>(i) + kBoomShakeGrowth,
                    kBoomShakeVibrato);
        VibrationController::OnVibration(kBoomVibrationMs, kBoomVibrationAmplitude, true);
        AudioSoManager::Instance()->PlaySoundById(SoundCatalogue::kBoom, false);
        ParticleController::Instance()->PlayParticle(kBoomParticle, item->transform().position(), kTurnedUp,
                                                     1);
        engine::Object::Destroy(&item->gameObject());
    }
    // The remaining items stay frozen through this pause, as it is EndUseTool that raises the
    // event releasing them.
    co_await engine::WaitForSeconds(kBoomEndSeconds);
    EndUseTool();
}

void ToolController::ShakeCamera(float duration, float strength, int vibrato) {
    constexpr float kRandomness = 90;
    if (engine::Camera* cam = camera.Get())
        Tweens::ShakePosition(cam->transform(), duration, strength, vibrato, kRandomness, /*snapping=*/false,
                              /*fadeOut=*/true);
}

void ToolController::ResetSwitch() {
    _countSwitchItem = 0;
    EndUseTool();
}

// May run with nothing chosen: it sets the rest values again and raises both events once more. It
// leaves two things to others: _countSwitchItem, which ChangeCurrency zeroes at the next choice,
// and isActivePopUpRef, which its callers handle.
void ToolController::EndUseTool() {
    // Comes before the events, so their listeners already find the tool at rest.
    SetupDefaultTool();
    SetupDefautToolIcon();
    ActiveItems(GetItems(), false);
    if (mask) mask->SetActive(false);
    _isChangeTool = false;
    _isActing = false;
    EventManager::TriggerEvent(EventName::ActiveItem);
    EventManager::TriggerEvent(EventName::ResumeInterLoop);
}

// The chosen type is held twice, in _type and in the currency record; ChangeCurrency and this
// method must change both together.
void ToolController::SetupDefaultTool() {
    isActiveTool = false;
    _isUseTool = false;
    currency().currencyType = CurrencyType::NONE;
    _type = CurrencyType::NONE;
}

void ToolController::SetupDefautToolIcon() {
    ScaleButton(boomTool.Get(), kBoomRestScale);
    ScaleButton(hammerTool.Get(), kHammerRestScale);
    ScaleButton(switchTool.Get(), kSwitchRestScale);
    SetMarker(hammerTool.Get(), false);
    SetMarker(switchTool.Get(), false);
    SetMarker(boomTool.Get(), false);
}

// Returns the shared itemsTemp, which the next call refills, also when it comes through the other
// selections; copy the list to keep it across a wait. An unset pool gives an empty list, and
// children without an ItemBase are skipped.
const ToolController::ItemList& ToolController::GetItems() {
    itemsTemp.clear();
    if (engine::Transform* pool = itemPool.Get())
        for (int i = 0; i < pool->childCount(); ++i)
            if (auto* item = pool->GetChild(i)->gameObject().GetComponent<ItemBase>();
                item && !item->isHeld())
                itemsTemp.push_back(item);
    return itemsTemp;
}

// Fills its own list, since GetItems is being walked at the same time; the same holds for
// GetItemByDifferentId.
const ToolController::ItemList& ToolController::GetItemsById(int id) {
    boomItemTemp.clear();
    for (const auto& item : GetItems())
        if (item->Id() == id) boomItemTemp.push_back(item);
    return boomItemTemp;
}

const ToolController::ItemList& ToolController::GetItemByDifferentId(int id) {
    switchItemsTemp.clear();
    for (const auto& item : GetItems())
        if (item->Id() != id) switchItemsTemp.push_back(item);
    return switchItemsTemp;
}

// Walks the items once per id, so the result is ordered by id, not by place in the pool. Ids 5, 2,
// 2 and 10 give only the item of id 5: id 2 counts two, and id 10 is not looked at.
ToolController::ItemList ToolController::GetItemByCountByGreaterThan2() {
    const ItemList& all = GetItems();
    ItemList unpaired;
    for (int id = 0; id <= kLastPairedId; ++id) {
        Handle<ItemBase> only;
        int count = 0;
        // Keeps the first item of the id while still counting the rest, so `only` is meaningful
        // just when the count ends at 1.
        for (const auto& item : all)
            if (item->Id() == id && ++count == 1) only = item;
        if (count == 1) unpaired.push_back(only);
    }
    return unpaired;
}

// Handles whose item has gone and items without a marker are passed over, so a list made earlier
// may still be used.
void ToolController::ActiveItems(const ItemList& list, bool active) {
    for (const auto& handle : list)
        if (ItemBase* item = handle.Get())
            if (engine::GameObject* marker = Marker(*item)) marker->SetActive(active);
}

}  // namespace Game
