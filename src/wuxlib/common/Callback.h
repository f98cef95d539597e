#pragma once
// Comparable callbacks: what the game's notification lists hold. Two callbacks are equal when they call the
// same method of the same object, the same free function, or when one is a copy of the other (a lambda gets
// its own identity when it is wrapped), so a subscriber leaves a list with the same expression it joined by.
// A callback bound to a method of an engine object does nothing once that object is destroyed.
// Main thread, like everything that holds them.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/CallbackList.h"
#include "core/Log.h"
#include "core/Object.h"

namespace WUXLib {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: an empty callback, as a null delegate

    // A function object: a new identity, shared by every copy of this callback.
    template <class F>
    requires(std::is_invocable_v<std::decay_t<F>&, Args...> && !std::is_same_v<std::decay_t<F>, Callback> &&
             !std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
        Callback(F&& f)  // NOLINT: implicit, as a lambda converts to a delegate
        : fn_(std::make_shared<const std::function<void(Args...)>>(std::forward<F>(f))) {}

    // A free function: equal to every callback of the same function.
    Callback(void (*fn)(Args...)) {  // NOLINT
        if (!fn) return;
        fn_ = std::make_shared<const std::function<void(Args...)>>(fn);
        SetKey(nullptr, typeid(fn), fn);
    }

    // A method of `target`, which must outlive the callback unless it is an engine object (then the
    // callback is skipped once the object is gone).
    template <class T, class M>
    requires(std::is_member_function_pointer_v<M>&& std::is_invocable_v<M, T*, Args...>)
        Callback(T* target, M method) {
        fn_ = std::make_shared<const std::function<void(Args...)>>(
            [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        SetKey(target, typeid(M), method);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            guard_ = engine::Handle<engine::Object>(static_cast<const engine::Object*>(target));
            guarded_ = true;
        }
    }

    explicit operator bool() const { return fn_ != nullptr; }
    // False once the object of a bound method has been destroyed.
    bool targetAlive() const { return !guarded_ || guard_.Get() != nullptr; }

    // Calls it; does nothing when empty or when its object is gone.
    void operator()(Args... args) const {
        if (fn_ && targetAlive()) (*fn_)(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        if (kind_ || o.kind_)
            return kind_ && o.kind_ && *kind_ == *o.kind_ && target_ == o.target_ && key_ == o.key_;
        return fn_ == o.fn_;
    }

private:
    template <class P>
    void SetKey(const void* target, const std::type_info& kind, P p) {
        static_assert(sizeof(P) <= sizeof(key_), "pointer too large for a callback key");
        target_ = target;
        kind_ = &kind;
        std::memcpy(key_.data(), &p, sizeof(P));
    }

    std::shared_ptr<const std::function<void(Args...)>> fn_;
    const void* target_ = nullptr;
    const std::type_info* kind_ = nullptr;  // type of the function or method pointer
    std::array<unsigned char, 2 * sizeof(void*)> key_{};
    engine::Handle<engine::Object> guard_;
    bool guarded_ = false;
};

// A list of callbacks with the semantics of a combined delegate: Add appends (twice means called twice),
// Remove takes out the last equal registration. A callback may add or remove callbacks (itself included),
// call the list again, clear it, or destroy the list's owner while it runs: a removed callback is not
// called any more, an added one from the next call on (see core/CallbackList.h). Calling allocates
// nothing. A copy holds the same callbacks and changes apart from the original.
template <class... Args>
class MulticastCallback {
public:
    using Item = Callback<Args...>;

    MulticastCallback() = default;
    MulticastCallback(const MulticastCallback& o)
        : list_(o.list_ ? std::make_shared<List>(*o.list_) : nullptr) {}
    MulticastCallback& operator=(const MulticastCallback& o) {
        if (this != &o) list_ = o.list_ ? std::make_shared<List>(*o.list_) : nullptr;
        return *this;
    }
    MulticastCallback(MulticastCallback&&) noexcept = default;
    MulticastCallback& operator=(MulticastCallback&&) noexcept = default;

    void Add(Item cb) {
        if (!cb) return;
        if (!list_) list_ = std::make_shared<List>();
        list_->Add(std::move(cb));
    }
    void Remove(const Item& cb) {
        if (list_) list_->RemoveLast([&cb](const Item& i) { return i == cb; });
    }
    MulticastCallback& operator+=(Item cb) {
        Add(std::move(cb));
        return *this;
    }
    MulticastCallback& operator-=(const Item& cb) {
        Remove(cb);
        return *this;
    }
    void Clear() {
        if (list_) list_->Clear();
    }
    size_t count() const { return list_ ? list_->size() : 0; }
    bool empty() const { return count() == 0; }
    bool Contains(const Item& cb) const {
        return list_ && list_->Find([&cb](const Item& i) { return i == cb; });
    }

    // Calls every callback in the order added. An exception stops the call and reaches the caller.
    void Invoke(Args... args) const {
        const std::shared_ptr<List> keep = list_;  // a callback may destroy this list's owner
        if (keep) keep->Dispatch([&](const Item& cb) { cb(args...); });
    }

    // Calls every callback; one that throws is logged with `what` and the others still run.
    void InvokeEach(const char* what, Args... args) const {
        const std::shared_ptr<List> keep = list_;
        if (!keep) return;
        keep->Dispatch([&](const Item& cb) {
            try {
                cb(args...);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string(what) + " subscriber threw: " + e.what());
            } catch (...) {
                engine::Log::Error(std::string(what) + " subscriber threw an unknown exception");
            }
        });
    }

private:
    using List = engine::CallbackList<Item>;
    std::shared_ptr<List> list_;  // made on the first Add, so an unused list costs nothing
};

}  // namespace WUXLib
