/*
 * Keeps an ordered list of T and offers it twice: typed operations for code that knows T, and
 * std::any operations for a loader that doesn't. Typed changes alter the list first and then go
 * through SaveIfAllowed, which writes the whole list under the stored key when the mark is set.
 * SetBase, SetAuthoredList and Load change the list without saving. Searches and membership tests
 * rest on the kind's own equality.
 */
#pragma once
// Collections: typed lists held in configuration assets. A collection marked to persist saves its whole
// list after every change made through its typed operations; Load() replaces the list silently.
// Collections raise no events. Indexes outside the list throw std::out_of_range. Main thread only.
#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Resources.h"
#include "kelbo/tessary/Kinds.h"
#include "kelbo/tessary/Persist.h"

namespace Kelbo {

// The untyped view the loader uses.
class BaseCollection : public engine::Asset {
public:
    virtual size_t Count() const = 0;
    virtual std::any GetBase(size_t index) const = 0;
    // Writes the element without saving; a value of another kind throws std::bad_any_cast.
    virtual void SetBase(size_t index, const std::any& value) = 0;
    virtual bool ContainsBase(const std::any& value) const = 0;
    virtual bool SaveLoadAllow() const = 0;
    virtual std::vector<std::any> List() const = 0;
    virtual const std::type_info& Type() const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual std::string ToString() const = 0;
};

template <class T>
class Collection : public BaseCollection {
public:
    using Kind = KindTraits<T>;
    using const_iterator = typename std::vector<T>::const_iterator;

    size_t Count() const override { return _list.size(); }
    // Returns a copy, so changing the result leaves the list alone; elements are changed through
    // Set.
    T operator[](size_t index) const { return _list.at(index); }
    // Item set by index: writes, then saves when marked.
    void Set(size_t index, T value) {
        // An index outside the list throws here, before anything is saved. No duplicate check is
        // made, unlike in Add.
        _list.at(index) = std::move(value);
        SaveIfAllowed();
    }
    // Appends unless already present.
    void Add(T value) {
        if (Contains(value)) return;
        _list.push_back(std::move(value));
        SaveIfAllowed();
    }
    // Drops the first equal element only; when none is found it returns without saving.
    void Remove(const T& value) {
        const int i = IndexOf(value);
        if (i < 0) return;
        _list.erase(_list.begin() + i);
        SaveIfAllowed();
    }
    void Clear() {
        _list.clear();
        SaveIfAllowed();
    }
    void RemoveAt(size_t index) {
        if (index >= _list.size()) throw std::out_of_range("Collection::RemoveAt");
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(index));
        SaveIfAllowed();
    }
    void Insert(size_t index, T value) {
        // An index equal to the size is allowed and appends: with three elements, 3 is accepted
        // and 4 throws.
        if (index > _list.size()) throw std::out_of_range("Collection::Insert");
        _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
        SaveIfAllowed();
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    // Compares with Kind::Equal rather than ==, so a NaN can be found in a list of floats. Returns
    // the first match, or -1.
    int IndexOf(const T& value) const {
        for (size_t i = 0; i < _list.size(); ++i)
            if (Kind::Equal(_list[i], value)) return static_cast<int>(i);
        return -1;
    }
    std::vector<T> ToArray() const { return _list; }
    const_iterator begin() const { return _list.begin(); }
    const_iterator end() const { return _list.end(); }

    std::any GetBase(size_t index) const override { return T(_list.at(index)); }
    void SetBase(size_t index, const std::any& value) override {
        // The cast comes before the list is touched, so a value of the wrong kind leaves it
        // unchanged.
        const T& v = std::any_cast<const T&>(value);
        _list.at(index) = v;
    }
    bool ContainsBase(const std::any& value) const override {
        // The pointer form of any_cast gives null on another kind, so a mismatch answers false
        // instead of throwing.
        const T* v = std::any_cast<T>(&value);
        return v && Contains(*v);
    }
    bool SaveLoadAllow() const override { return _saveLoadAllow; }
    std::vector<std::any> List() const override {
        std::vector<std::any> out;
        for (const T& v : _list) out.emplace_back(v);
        return out;
    }
    const std::type_info& Type() const override { return typeid(T); }
    // Saves whether or not the mark is set; only SaveIfAllowed looks at it.
    void Save() override { persist::SaveList(name, _saveLoadKey, _list); }
    // An absent key, or a kind the store can't hold, leaves the list empty, authored elements
    // included.
    void Load() override { _list = persist::LoadList<T>(name, _saveLoadKey); }
    std::string ToString() const override {
        return "Collection<" + std::string(Kind::name) + ">(" + std::to_string(_list.size()) + ")";
    }

    // Authoring.
    void SetSaveLoad(bool allow, std::string key) {
        _saveLoadAllow = allow;
        _saveLoadKey = std::move(key);
    }
    void SetAuthoredList(std::vector<T> list) { _list = std::move(list); }

protected:
    void SaveIfAllowed() {
        if (_saveLoadAllow) Save();
    }

    std::vector<T> _list;
    bool _saveLoadAllow = false;
    std::string _saveLoadKey;
};

}  // namespace Kelbo
