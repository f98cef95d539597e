#pragma once
// The storage and dispatch under every callback list of the engine and the game (Signal, the UI events,
// the SDK events, the library's multicast callbacks, the game events' listener lists). Each of those keeps
// its own policy on top: order, duplicates, how an entry is found again, guards, exceptions, locking.
//
// The rule they all share, for changes made by a listener while a dispatch is in progress:
// - an entry removed (itself, or one not yet reached) is not called any more in that dispatch;
// - an entry added runs from the next dispatch on (a nested dispatch started after the add is a next one);
// - dispatches may nest, and Clear is safe in any of them.
// Removed entries are only marked while a dispatch is in progress and dropped when the outermost one ends.
// Each entry lives in its own allocation, so it stays in place, and is never destroyed, while it runs;
// a dispatch copies and allocates nothing.
//
// Not thread-safe: a list used from several threads takes its lock around every call here except the
// listeners themselves (see sdk/common/Event.h). Destroying or moving the list during its own dispatch
// is not allowed; an owner that may be destroyed by a listener keeps the list alive for the dispatch.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Item>
class CallbackList {
public:
    CallbackList() = default;
    // A copy holds the entries present (not those removed during a dispatch in progress) and is idle.
    CallbackList(const CallbackList& o) {
        slots_.reserve(o.live_);
        for (const Slot& s : o.slots_)
            if (s.live) slots_.push_back({std::make_unique<Item>(*s.item), true});
        live_ = o.live_;
    }
    CallbackList& operator=(const CallbackList& o) {
        if (this != &o) *this = CallbackList(o);
        return *this;
    }
    CallbackList(CallbackList&& o) noexcept
        : slots_(std::exchange(o.slots_, {})), live_(std::exchange(o.live_, 0)) {}
    CallbackList& operator=(CallbackList&& o) noexcept {
        slots_ = std::exchange(o.slots_, {});
        live_ = std::exchange(o.live_, 0);
        return *this;
    }

    // Appends; a dispatch in progress does not reach it.
    void Add(Item item) {
        slots_.push_back({std::make_unique<Item>(std::move(item)), true});
        ++live_;
    }
    // Remove the first (in the order added) or the last entry for which `match(item)` is true, or all of
    // them; each returns how many went.
    template <class Match>
    size_t RemoveFirst(Match&& match) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (Matches(i, match)) return RemoveAt(i);
        return 0;
    }
    template <class Match>
    size_t RemoveLast(Match&& match) {
        for (size_t i = slots_.size(); i-- > 0;)
            if (Matches(i, match)) return RemoveAt(i);
        return 0;
    }
    template <class Match>
    size_t RemoveEvery(Match&& match) {
        size_t removed = 0;
        for (size_t i = 0; i < slots_.size(); ++i)
            if (Matches(i, match)) {
                Kill(i);
                ++removed;
            }
        Compact();
        return removed;
    }
    void Clear() {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].live) Kill(i);
        Compact();
    }

    template <class Match>
    const Item* Find(Match&& match) const {
        for (const Slot& s : slots_)
            if (s.live && match(std::as_const(*s.item))) return s.item.get();
        return nullptr;
    }
    // Entries present, not counting those removed during a dispatch in progress.
    size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    // Calls `call(item)` for every entry present when the dispatch began and not removed since, in the
    // order added (Reverse: the last added first). An exception from `call` ends the dispatch and reaches
    // the caller.
    template <class F>
    void Dispatch(F&& call) {
        Pass pass(*this);
        for (size_t i = 0; i < pass.end(); ++i)
            if (Item* item = pass.Live(i)) call(*item);
    }
    template <class F>
    void DispatchReverse(F&& call) {
        Pass pass(*this);
        for (size_t i = pass.end(); i-- > 0;)
            if (Item* item = pass.Live(i)) call(*item);
    }

    // The steps of a dispatch, for an owner that walks the list itself: BeginDispatch returns the end of
    // the entries this dispatch covers; Live(i) is the entry at i, or null once it has been removed;
    // every BeginDispatch needs its EndDispatch. Pass holds one dispatch open for a scope, for a walk that
    // treats several lists as one dispatch.
    size_t BeginDispatch() {
        ++dispatching_;
        return slots_.size();
    }
    Item* Live(size_t i) { return i < slots_.size() && slots_[i].live ? slots_[i].item.get() : nullptr; }
    void EndDispatch() {
        --dispatching_;
        Compact();
    }
    class [[nodiscard]] Pass {
    public:
        explicit Pass(CallbackList& list) : list_(list), end_(list.BeginDispatch()) {}
        ~Pass() { list_.EndDispatch(); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        size_t end() const { return end_; }
        Item* Live(size_t i) const { return list_.Live(i); }

    private:
        CallbackList& list_;
        size_t end_;
    };

private:
    struct Slot {
        std::unique_ptr<Item> item;
        bool live;
    };
    template <class Match>
    bool Matches(size_t i, Match& match) const {
        return slots_[i].live && match(std::as_const(*slots_[i].item));
    }
    size_t RemoveAt(size_t i) {
        Kill(i);
        Compact();
        return 1;
    }
    void Kill(size_t i) {
        slots_[i].live = false;
        --live_;
    }
    void Compact() {
        if (dispatching_ == 0 && live_ != slots_.size())
            std::erase_if(slots_, [](const Slot& s) { return !s.live; });
    }

    std::vector<Slot> slots_;
    size_t live_ = 0;
    int dispatching_ = 0;
};

}  // namespace engine
