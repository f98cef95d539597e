/*
 * Funnels show and hide requests into Run, which starts the view's own routine, waits for it and
 * then raises the matching event. Calls by name resolve the view first; ShowView and HideView
 * return without waiting for the animations to end.
 */
#include "kelbo/ui/UIManager.h"

#include "core/Log.h"

namespace Kelbo {

UIView* UIManager::Find(const std::string& viewName) const {
    for (const auto& view : views)
        if (UIView* v = view.Get(); v && v->viewName == viewName) return v;
    return nullptr;
}

void UIManager::ShowView(const std::string& viewName) {
    if (UIView* view = Find(viewName)) ShowView(view);
}

void UIManager::ShowView(UIView* view) { StartCoroutine(ShowViewCoroutine(view)); }

void UIManager::HideView(const std::string& viewName) {
    if (UIView* view = Find(viewName)) HideView(view);
}

void UIManager::HideView(UIView* view) { StartCoroutine(HideViewCoroutine(view)); }

engine::Routine UIManager::ShowViewCoroutine(UIView* view) { return Run(view, true); }

engine::Routine UIManager::HideViewCoroutine(UIView* view) { return Run(view, false); }

engine::Routine UIManager::Run(UIView* view, bool show) {
    // The weak handle is tested here for a null view and again after the wait, when the view may
    // be gone.
    engine::Handle<UIView> target(view);
    if (!target) co_return;
    // Copied before the wait, so the event carries the name held when the routine began.
    const std::string viewName = view->viewName;
    // Started apart from the wait: a temporary held across a suspension is not safe with every compiler.
    const engine::RoutineHandle inner = StartCoroutine(show ? view->ShowCoroutine() : view->HideCoroutine());
    co_await inner;
    if (!target) co_return;
    StringGameEvent* event = show ? eventViewVisible : eventViewHidden;
    if (!event) {
        engine::Log::Error("UIManager has no " + std::string(show ? "visible" : "hidden") +
                           " event to raise for view " + viewName);
        co_return;
    }
    event->Raise(viewName);
}

}  // namespace Kelbo
