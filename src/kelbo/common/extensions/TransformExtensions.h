#pragma once
// Child walks and resets of transforms. The child operations walk from the last child down to the first,
// reading each child by index, so an action that removes or destroys the child it is given does not
// disturb the walk. Main thread only.
#include <cstddef>
#include <functional>
#include <iterator>

#include "core/Transform.h"

namespace Kelbo {

class TransformExtensions {
public:
    using ChildAction = std::function<void(engine::Transform&)>;

    static void ForEveryChild(engine::Transform& parent, const ChildAction& action);
    static void PerformActionOnChildren(engine::Transform& parent, const ChildAction& action) {
        ForEveryChild(parent, action);
    }
    // Deferred destruction (end of frame) / at once.
    static void DestroyChildren(engine::Transform& parent);
    static void DestroyChildrenImmediate(engine::Transform& parent);
    static void EnableChildren(engine::Transform& parent);
    static void DisableChildren(engine::Transform& parent);
    // World position zero, local rotation identity, local scale one.
    static void Reset(engine::Transform& transform);

    // The direct children, first to last, read lazily by index.
    class ChildRange {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = engine::Transform*;
            using difference_type = std::ptrdiff_t;
            iterator(const engine::Transform* parent, int index) : parent_(parent), index_(index) {}
            engine::Transform* operator*() const { return parent_->GetChild(index_); }
            iterator& operator++() {
                ++index_;
                return *this;
            }
            bool operator==(const iterator& o) const {
                return AtEnd() == o.AtEnd() && (AtEnd() || index_ == o.index_);
            }

        private:
            bool AtEnd() const { return !parent_ || index_ >= parent_->childCount(); }
            const engine::Transform* parent_;
            int index_;
        };
        explicit ChildRange(const engine::Transform& parent) : parent_(&parent) {}
        iterator begin() const { return {parent_, 0}; }
        iterator end() const { return {nullptr, 0}; }

    private:
        const engine::Transform* parent_;
    };
    static ChildRange Children(const engine::Transform& parent) { return ChildRange(parent); }
};

}  // namespace Kelbo
