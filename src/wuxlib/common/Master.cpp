#include "wuxlib/common/Master.h"

#include <cstdio>

#include "core/Application.h"
#include "input/Input.h"
#include "render/SpriteRenderer.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"

namespace WUXLib {

namespace {
std::string TwoDigits(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}
long long NotNegative(long long v) { return v < 0 ? 0 : v; }
}  // namespace

Master::TriggerListenerId Master::AddEventTriggerListener(engine::EventTrigger& trigger,
                                                          engine::EventTriggerType eventType,
                                                          TriggerCallback callback) {
    for (auto& entry : trigger.triggers)
        if (entry.eventID == eventType) return entry.callback.AddListener(std::move(callback));
    trigger.triggers.push_back({eventType, {}});
    return trigger.triggers.back().callback.AddListener(std::move(callback));
}

void Master::RemoveEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                        TriggerListenerId id) {
    for (auto& entry : trigger.triggers)
        if (entry.eventID == eventType) {
            entry.callback.RemoveListener(id);
            return;
        }
}

void Master::RemoveAllEventTriggerListener(engine::EventTrigger& trigger,
                                           engine::EventTriggerType eventType) {
    std::erase_if(trigger.triggers, [eventType](const auto& entry) { return entry.eventID == eventType; });
}

engine::GameObject* Master::GetChildByName(engine::GameObject& parent, const std::string& childName) {
    if (parent.name() == childName) return &parent;
    engine::Transform& t = parent.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* found = GetChildByName(t.GetChild(i)->gameObject(), childName)) return found;
    return nullptr;
}

std::string Master::ConvertSecond(long long second) {
    second = NotNegative(second);
    const long long d = second / 86400, h = second / 3600 % 24, m = second / 60 % 60, s = second % 60;
    if (second <= 59) return TwoDigits(s);
    if (second <= 3599) return TwoDigits(m) + ":" + TwoDigits(s);
    const std::string clock = TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    if (second <= 86399) return clock;
    return std::to_string(d) + "d " + clock;
}

std::string Master::ConvertSecond2(long long second) {
    second = NotNegative(second);
    return TwoDigits(second / 60 % 60) + ":" + TwoDigits(second % 60);
}

std::string Master::ConvertSecondWithPara(long long second) {
    second = NotNegative(second);
    if (second < 60) return std::to_string(second) + "s";
    if (second < 3600) return TwoDigits(second / 60) + "m " + TwoDigits(second % 60) + "s";
    if (second >= 86400) return "> 2 days";
    return TwoDigits(second / 3600) + "h " + TwoDigits(second / 60 % 60) + "m " + TwoDigits(second % 60) +
           "s";
}

std::string Master::ConvertMinute(long long minute) {
    minute = NotNegative(minute);
    const long long d = minute / 1440, h = minute / 60 % 24, m = minute % 60;
    if (minute < 60) return std::to_string(minute) + "m";
    std::string out;
    if (minute < 1440) {
        out = std::to_string(minute / 60) + "h";
    } else {
        out = std::to_string(d) + "d";
        if (h != 0) out += " " + std::to_string(h) + "h";
    }
    if (m != 0) out += " " + std::to_string(m) + "m";
    return out;
}

bool Master::IsAndroid() { return engine::Application::platform() == "Android"; }

bool Master::IsPortrait() { return engine::Screen::width() < engine::Screen::height(); }

bool Master::HasTouchScreen() {
    if (engine::Input::GetMouseButton(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return true;
    }
    return false;
}

void Master::ChangeAlpha(engine::Graphic& graphic, float a) {
    graphic.SetColor(graphic.color().WithAlpha(a));
}

void Master::ChangeAlpha(engine::SpriteRenderer& renderer, float a) {
    renderer.SetColor(renderer.color().WithAlpha(a));
}

engine::Canvas* Master::GetTopmostCanvas(const engine::Component& component) {
    engine::Canvas* topmost = nullptr;
    for (const engine::Transform* t = &component.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<engine::Canvas>(); c && c->isActiveAndEnabled())
            topmost = c;
    return topmost;
}

engine::Canvas* Master::GetNearestCanvas(const engine::Component& component) {
    for (const engine::Transform* t = &component.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<engine::Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Master::SetPivot(engine::RectTransform& rectTransform, engine::Vector2 pivot) {
    const engine::Vector2 old = rectTransform.pivot();
    const engine::Rect r = rectTransform.rect();
    const engine::Vector3 s = rectTransform.localScale();
    const engine::Vector3 offset =
        rectTransform.rotation() *
        engine::Vector3(s.x * r.width * (old.x - pivot.x), s.y * r.height * (old.y - pivot.y), 0);
    rectTransform.SetPivot(pivot);
    rectTransform.SetLocalPosition(rectTransform.localPosition() - offset);
}

}  // namespace WUXLib
