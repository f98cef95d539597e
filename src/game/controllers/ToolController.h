#pragma once
// The three tools that act on items already in the container: the hammer destroys one tapped item, the
// switch carries one tapped item onto a second of the same id so that the two merge, and the boom destroys
// every item with the tapped item's id.
//
// A tool button chooses a tool (a second press cancels it) and opens the tool panel, which arms the tool
// once it has taken one use off the stock (bus event UseTool). While a tool is armed the game manager
// ignores the touch, the items in the container are frozen and the play-time countdown is stopped; every
// way out ends in EndUseTool, which restores all three. A tool that is acting (hammer flight, switch
// carry, boom run) ignores further taps until it ends.
//
// The items in the container are the item pool's children but the held one: the item in the mascot's hands
// is never a target (no marker, and a tap on it leaves the tool armed). Each item's child 1 is its target
// marker, shown on the items the armed tool may act on. Main thread only.
#include <array>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"
#include "core/Task.h"
#include "game/datas/LocalData.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Button;
class Camera;
class Collider2D;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Game {

class ItemBase;

class ToolController : public engine::Component {
public:
    using ItemList = std::vector<engine::Handle<ItemBase>>;

    // Button sizes: the rest size, and the chosen button drawn larger.
    static constexpr float kHammerRestScale = 0.7f;
    static constexpr float kSwitchRestScale = 0.7f;
    static constexpr float kBoomRestScale = 0.6f;
    static constexpr float kButtonScaleSeconds = 0.1f;

    // Set in the scene.
    engine::Handle<engine::GameObject> mask;  // the overlay shown while a tool's effect plays
    engine::Handle<engine::Button> hammerTool, switchTool, boomTool;  // child 0 of each: its marker
    engine::Handle<engine::Transform> itemPool;
    engine::Handle<engine::Transform> hammerTrans;           // the hammer picture, hidden at rest
    std::array<engine::Handle<engine::Text>, 3> textAmount;  // HAMMER, SWITCH, BOOM
    Kelbo::BoolReference isActivePopUpRef;
    engine::Handle<engine::Camera> camera;  // the scene's main camera when left unset

    // The tool buttons' handler: 1 hammer, 2 switch, 3 boom. Chooses a tool and opens the panel, or cancels
    // the choice standing (closing the panel it opened); refused while a tool is armed, and with fewer than
    // two items in the container.
    void ChangeCurrency(int _type);
    void SelectTool();
    // Opens the tool panel once per choice. A failed opening ends the tool and gives the touch back.
    engine::Task<> OpenPopUp();
    // Arms the chosen tool (bus UseTool, raised by the panel after it took one use). Arming no tool is
    // refused.
    void UseTool();
    // Back to rest (bus EndUseTool, and the end of every tool's work).
    void EndUseTool();
    // Writes the stock of the three tools into textAmount (bus UpdateToolAmount).
    void UpdateToolAmount();
    void InitTool();
    void ResetSwitch();

    bool IsActiveTool() const { return isActiveTool; }
    void IsActiveTool(bool value) { isActiveTool = value; }
    CurrencyType type() const { return _type; }
    bool isUseTool() const { return _isUseTool; }
    bool isChangeTool() const { return _isChangeTool; }
    int countSwitchItem() const { return _countSwitchItem; }
    // A tool's effect is playing; taps wait for its end.
    bool isActing() const { return _isActing; }

    // The tap handlers of the three tools, run when the primary pointer goes down.
    void UseHammerTool();
    void UseSwichtTool();
    void UseBoomTool();

    // Selections over the items in the container (the held one left out), in child order. The first three
    // refill reused lists.
    const ItemList& GetItems();
    const ItemList& GetItemsById(int id);
    const ItemList& GetItemByDifferentId(int id);
    // The unpaired items: for each id 0 to 9, the item of that id when it is the only one.
    ItemList GetItemByCountByGreaterThan2();
    // Shows or hides the target markers of the listed items that still exist.
    static void ActiveItems(const ItemList& list, bool active);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Collider2D* GetHit() const;
    // What a tap under an armed tool hit: `ignored` for what is no target (walls, the lid, the held item);
    // else the item, null for empty space (and for an orphaned marker).
    struct ToolTap {
        bool ignored;
        ItemBase* item;
    };
    ToolTap ReadTap() const;
    // The item whose "Enemy" collider this is; null when the collider is not an item's.
    static ItemBase* ItemOf(engine::Collider2D& collider);
    // The hammer's and the boom's tap: the item to act on, with the effect begun; null when the tap starts
    // nothing (not armed, already acting, no target, or empty space, which ends the tool).
    ItemBase* BeginEffectOnTap();
    void HandleEnemyHit(ItemBase& item);
    // Closes the tool panel of a choice cancelled by a tool button, and gives the touch back.
    void ClosePopUp();
    engine::Routine MoveHammer(engine::Handle<ItemBase> target);
    void HammerHit(ItemBase& item);
    engine::Routine SwitchItems(engine::Handle<ItemBase> target);
    engine::Routine ProcessBoomItems(ItemList items);
    void BeginEffect();
    void ShakeCamera(float duration, float strength, int vibrato);
    void SetupDefaultTool();
    void SetupDefautToolIcon();
    Currency& currency() const;

    ItemList itemsTemp, switchItemsTemp, boomItemTemp;
    engine::Handle<ItemBase> switchItem0;
    CurrencyType _type = CurrencyType::NONE;
    int _countSwitchItem = 0;
    bool isActiveTool = false;
    bool _isUseTool = false;
    bool _isChangeTool = false;
    bool _isActing = false;
};

}  // namespace Game
