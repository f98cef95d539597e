#pragma once
// Small operations on scene objects, UI elements, times and the platform. Main thread only.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Scene.h"
#include "ui/Event.h"
#include "ui/EventTrigger.h"

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace WUXLib {

class Master {
public:
    using TriggerCallback = engine::Event<engine::PointerEventData&>::Fn;
    using TriggerListenerId = engine::Event<engine::PointerEventData&>::ListenerId;

    // Adds `callback` to the first entry of `eventType`, making that entry when there is none. The id
    // returned is what RemoveEventTriggerListener takes.
    static TriggerListenerId AddEventTriggerListener(engine::EventTrigger& trigger,
                                                     engine::EventTriggerType eventType,
                                                     TriggerCallback callback);
    // Removes the listener from the first entry of `eventType`, if there is one.
    static void RemoveEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                           TriggerListenerId id);
    // Removes every entry of `eventType`.
    static void RemoveAllEventTriggerListener(engine::EventTrigger& trigger,
                                              engine::EventTriggerType eventType);

    // The first object named `childName`, depth first from `parent` itself, inactive ones included.
    static engine::GameObject* GetChildByName(engine::GameObject& parent, const std::string& childName);

    // Every T on the active scene's root objects and their descendants, inactive ones included.
    template <class T>
    static std::vector<T*> FindAllObjectsOfType() {
        std::vector<T*> all;
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (!scene) return all;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            root->GetComponentsInChildren<T>(all, true);
        return all;
    }

    // Time texts of a span (negative spans count as zero): "07", "01:05", "01:00:00", "1d 00:00:01".
    static std::string ConvertSecond(long long second);
    // Minutes and seconds components only: "mm:ss".
    static std::string ConvertSecond2(long long second);
    // "7s", "01m 05s", "01h 00m 00s", and "> 2 days" from one day on.
    static std::string ConvertSecondWithPara(long long second);
    // "45m", "2h 30m", "1d 3h 5m".
    static std::string ConvertMinute(long long minute);

    static bool IsAndroid();
    static bool IsPortrait();
    // True while the primary pointer button or a touch is held.
    static bool HasTouchScreen();

    // Replaces only the alpha of the element's colour.
    static void ChangeAlpha(engine::Graphic& graphic, float a);
    static void ChangeAlpha(engine::SpriteRenderer& renderer, float a);
    static std::string ColorRichText(const std::string& st, const std::string& hexaColor) {
        return "<color=#" + hexaColor + ">" + st + "</color>";
    }

    // The outermost / innermost active canvas on the component's object or its ancestors; null when none.
    static engine::Canvas* GetTopmostCanvas(const engine::Component& component);
    static engine::Canvas* GetNearestCanvas(const engine::Component& component);

    // Sets the pivot and moves the element so that it stays where it was.
    static void SetPivot(engine::RectTransform& rectTransform, engine::Vector2 pivot);
};

}  // namespace WUXLib
