/*
 * Turns pointer samples into handler calls on scene objects. Process first cancels pointers that
 * are missing from the frame, then feeds its samples in order to HandleSample. A Began sample
 * creates the pointer's entry in pointers_, later ones look it up, and the end of the press erases
 * it. For a live pointer the order is raycast, hover, then press or drag; on release the hover is
 * cleared last. Objects are held as handles between steps, because a handler may destroy what a
 * later step needs.
 */
#include "ui/EventSystem.h"

#include <algorithm>

#include "core/Engine.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/PhysicsRaycaster2D.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"
#include "ui/UiModule.h"

namespace engine {

namespace {

// A disabled component does not count as a handler, so the search in GetEventHandler passes over
// it to the parents.
template <class H>
bool HasHandler(const GameObject& go) {
    for (auto& c : go.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Sends the event to every enabled handler on `go`. True when there was one.
template <class H>
bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&), const char* hook) {
    // Null is accepted, so callers can pass a handle's Get() straight in.
    if (!go || !go->activeInHierarchy()) return false;
    // The handlers are gathered before the first one runs, since a handler may add or remove
    // components and so upset a loop over components().
    std::vector<Handle<Component>> handlers;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
    for (auto& h : handlers) {
        Component* c = h.Get();
        if (!c || !c->isActiveAndEnabled()) continue;  // an earlier handler turned it off
        // H is an interface apart from Component, so the call needs a cross cast. It cannot give
        // null here, as the list holds components that passed the same cast.
        Lifecycle::Guard(c, hook, [&] { (dynamic_cast<H*>(c)->*method)(data); });
    }
    // Tells whether handlers were found, even if an earlier one turned the rest off or one of them
    // threw.
    return !handlers.empty();
}

// The nearest object at or above `go` with an enabled handler of H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Sends the event to the nearest handler at or above `go`; returns that object (null when the handler
// destroyed it).
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&),
                             const char* hook) {
    Handle<GameObject> handler = GetEventHandler<H>(go);
    if (handler) Execute<H>(handler.Get(), data, method, hook);
    return handler.Get();
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    return ancestor && go && go->transform().IsChildOf(ancestor->transform());
}

}  // namespace

Camera* RaycastResult::eventCamera() const {
    // A hit without a canvas, or one whose canvas is gone, has no event camera.
    Canvas* c = canvas.Get();
    return c ? c->eventCamera() : nullptr;
}

bool RaycastResult::isUI() const { return canvas.Get() != nullptr; }

EventSystem* EventSystem::current() { return &UiModule::Get().eventSystem(); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Entries exist from press to release, so a pointer that merely hovers gives false. For a
    // pressed one the raycast is done afresh at its last position, which takes in scene changes
    // since the last sample.
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    std::vector<RaycastResult> hits;
    RaycastAll(it->second, hits);
    return std::any_of(hits.begin(), hits.end(), [](const RaycastResult& r) { return r.isUI(); });
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // Uses installed() rather than Get(), so a mere query does not install the UI. Without it the
    // list stays empty, world objects included.
    UiModule* ui = UiModule::installed();
    if (!ui) return;
    std::vector<Graphic*> graphics;
    const auto& canvases = ui->SortedRootCanvases();
    // Canvases and their graphics come in drawing order, so both are walked backwards to put the
    // topmost first: three graphics are tried as depth 2, 1, 0.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const Camera* cam = canvas->eventCamera();
        graphics.clear();
        UiModule::CollectGraphics(*canvas, graphics);
        for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
            Graphic* g = graphics[depth];
            RectTransform* rt = g->rectTransform();
            if (!g->raycastTarget() || !rt) continue;
            Vector3 world;
            if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, eventData.position, cam) ||
                !RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, eventData.position, cam,
                                                                          world))
                continue;
            // A graphic refused by its canvas groups or by its own Raycast is left out, and the
            // pointer reaches what lies below it.
            if (!CanvasGroup::GroupsAllowRaycast(g->transform()) || !g->Raycast(eventData.position, cam))
                continue;
            RaycastResult r;
            r.gameObject = &g->gameObject();
            r.canvas = canvas;
            r.depth = depth;
            r.sortingOrder = canvas->sortingOrder();
            r.screenPosition = eventData.position;
            r.worldPosition = world;
            results.push_back(r);
        }
    }
    // World objects, below every UI element.
    for (const PhysicsRaycaster2D* raycaster : PhysicsRaycaster2D::all())
        raycaster->Raycast(eventData, results);
}

void EventSystem::Process(std::span<const PointerSample> samples) {
    // The ids are collected first because HandleSample erases entries, which would break the loop
    // over pointers_.
    std::vector<int> missing;
    for (const auto& entry : pointers_) {
        const int id = entry.first;
        if (std::none_of(samples.begin(), samples.end(),
                         [id = id](const PointerSample& s) { return s.pointerId == id; }))
            missing.push_back(id);
    }
    for (int id : missing) {
        // Looked up again for each id, as a handler of an earlier cancel may have emptied the map.
        // The cancel reuses the last position, so its delta is zero.
        auto it = pointers_.find(id);
        if (it != pointers_.end()) HandleSample({id, it->second.position, PointerPhase::Canceled});
    }
    for (const auto& s : samples) HandleSample(s);
}

void EventSystem::Reset() { pointers_.clear(); }

void EventSystem::Raycast(PointerEventData& data) const {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    // With no hit the result is a default one, which the later steps treat as pointing at nothing.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::HandleSample(const PointerSample& s) {
    auto it = pointers_.find(s.pointerId);
    if (s.phase == PointerPhase::Began) {
        if (it != pointers_.end()) {  // a press we never saw end
            Release(it->second, true);
            UpdateHover(it->second, nullptr);
            pointers_.erase(it);
        }
        PointerEventData& data = pointers_[s.pointerId];
        data.pointerId = s.pointerId;
        data.position = s.position;
        data.delta = {};
        Raycast(data);
        // Hover comes before the press, so an object gets its enter before its down.
        UpdateHover(data, data.pointerCurrentRaycast.object());
        Press(data);
        return;
    }
    // Began alone creates an entry, so movement without a press raises no enter or exit either.
    if (it == pointers_.end()) return;  // a pointer whose press was not seen: nothing to finish
    PointerEventData& data = it->second;
    // The delta must be taken before the position is overwritten: from (100, 50) to (103, 54) it
    // is (3, 4).
    data.delta = s.position - data.position;
    data.position = s.position;
    Raycast(data);
    if (s.phase == PointerPhase::Ended || s.phase == PointerPhase::Canceled) {
        Release(data, s.phase == PointerPhase::Canceled);
        UpdateHover(data, nullptr);
        pointers_.erase(s.pointerId);  // `it` may be stale: a handler can feed or reset pointers
        return;
    }
    UpdateHover(data, data.pointerCurrentRaycast.object());
    Drag(data);
}

void EventSystem::Press(PointerEventData& data) {
    // Set before the down handler runs, so a handler that clears useDragThreshold or
    // eligibleForClick has its choice respected by Drag and Release.
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    const Handle<GameObject> hit = data.pointerCurrentRaycast.object();
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit.Get(), data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // Handles: the down handler may have destroyed what was pressed (then nothing holds the press).
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit.Get());
    // The object that took the down event wins over a click handler further up. If a child handles
    // down and its parent handles click, the child holds the press and Release, finding the
    // parent, sends no click.
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // The drag target is chosen by IDragHandler alone. An object with just a begin or end drag
    // handler is passed over.
    data.pointerDrag = GetEventHandler<IDragHandler>(hit.Get());
}

// An object that is both pressed and dragged keeps its press, so it can still be clicked on
// release after the drag.
void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        // Measured from the press position, so slow movement adds up over frames. With a threshold
        // of 10, an offset of (6, 7) gives 85 < 100 and waits, while (6, 8) gives 100 and starts
        // the drag.
        if (data.useDragThreshold &&
            (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        data.dragging = true;
    }
    // A drag taken by another object than the pressed one ends the press: no click follows.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // On later moves pointerPress is already null and this block runs again; Execute ignores
        // the null.
        Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp,
                                   "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read from the handle again, since the begin drag or pointer up handler may have destroyed
    // the object.
    Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystem::Release(PointerEventData& data, bool canceled) {
    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    pressed = data.pointerPress.Get();  // the up handler may have destroyed it
    // Found from the raycast at the release point, so sliding off the pressed object gives another
    // handler, or none, and no click.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.object());
    if (!canceled && pressed && pressed == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The press is cleared by now, but `dragging` still reads true inside OnEndDrag.
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.Get();
    if (!target || !old) {
        // Leaving everything (or the previous element is gone): exit whatever is still hovered.
        auto hovered = std::move(data.hovered);
        // A moved-from vector has unspecified contents, so it is emptied explicitly.
        data.hovered.clear();
        data.pointerEnter = nullptr;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            Execute<IPointerExitHandler>(it->Get(), data, &IPointerExitHandler::OnPointerExit,
                                         "OnPointerExit");
        if (!target) return;
        old = nullptr;
    }
    if (old == target) return;
    // Exit from the old element up to (not including) the first object both share; enter likewise.
    // Chains are taken as handles first: a handler may destroy what comes after it.
    GameObject* common = nullptr;
    // Moving from Panel/A to Panel/B finds Panel: A is exited, B is entered and Panel hears
    // nothing. With no shared object, or no old element, whole chains up to the root are used.
    for (Transform* t = &target->transform(); t && !common; t = t->parent())
        if (IsAncestorOrSelf(&t->gameObject(), old)) common = &t->gameObject();
    std::vector<Handle<GameObject>> leaving, entering;
    for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
        leaving.emplace_back(&t->gameObject());
    for (Transform* t = &target->transform(); t && &t->gameObject() != common; t = t->parent())
        entering.emplace_back(&t->gameObject());
    data.pointerEnter = target;
    for (auto& h : leaving) {
        // Taken off the list before its exit handler runs; handles to destroyed objects are
        // dropped along with it.
        std::erase_if(data.hovered, [&h](const Handle<GameObject>& e) { return e == h || !e.Get(); });
        Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
    }
    for (auto& h : entering) {
        if (!h.Get()) continue;
        // Recorded whether or not it has an enter handler, so that an exit handler on it is still
        // called later.
        data.hovered.push_back(h);
        Execute<IPointerEnterHandler>(h.Get(), data, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
    }
}

}  // namespace engine
