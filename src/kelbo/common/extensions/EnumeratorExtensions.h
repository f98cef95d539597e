#pragma once
// A sequence over an enumerator, for range-for and the list helpers. Every walk of the sequence advances the
// one enumerator it wraps: a second walk goes on where the first stopped, and once the enumerator is spent
// every walk is empty. The sequence does not own the enumerator.
#include <cstddef>
#include <iterator>

namespace Kelbo {

// Steps through values: MoveNext() advances and tells whether there is a current value.
template <class T>
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual const T& Current() const = 0;
};

class EnumeratorExtensions {
public:
    template <class T>
    class Enumerable {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using reference = const T&;
            using pointer = const T*;

            iterator() = default;
            explicit iterator(IEnumerator<T>* e) : e_(e) { Advance(); }
            const T& operator*() const { return e_->Current(); }
            iterator& operator++() {
                Advance();
                return *this;
            }
            void operator++(int) { Advance(); }
            bool operator==(const iterator& o) const { return e_ == o.e_; }

        private:
            void Advance() {
                if (e_ && !e_->MoveNext()) e_ = nullptr;
            }
            IEnumerator<T>* e_ = nullptr;
        };

        explicit Enumerable(IEnumerator<T>& e) : e_(&e) {}
        iterator begin() const { return iterator(e_); }
        iterator end() const { return iterator(); }

    private:
        IEnumerator<T>* e_;
    };

    template <class T>
    static Enumerable<T> ToEnumerable(IEnumerator<T>& e) {
        return Enumerable<T>(e);
    }
};

}  // namespace Kelbo
