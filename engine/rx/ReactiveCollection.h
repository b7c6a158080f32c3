#pragma once

#include <concepts>
#include <vector>

#include "engine/rx/Subject.h"

namespace Engine::Rx {

template <typename T> struct CollectionAddEvent {
    int Index;
    T Value;
};
template <typename T> struct CollectionRemoveEvent {
    int Index;
    T Value;
};

// A list that reports its adds and removes. Events are sent after the list has changed. Hand it out as a
// const reference for a read-only view.
template <typename T> class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const { return _items.at(static_cast<size_t>(index)); }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T item) {
        _items.push_back(std::move(item));
        _onAdd.OnNext(CollectionAddEvent<T>{Count() - 1, _items.back()});
    }
    // An index out of range changes nothing and returns false.
    bool RemoveAt(int index) {
        if (index < 0 || index >= Count())
            return false;
        CollectionRemoveEvent<T> removed{index, std::move(_items[static_cast<size_t>(index)])};
        _items.erase(_items.begin() + index);
        _onRemove.OnNext(removed);
        return true;
    }
    // Removes the first item equal to `item`.
    bool Remove(const T& item) requires std::equality_comparable<T> {
        for (int i = 0; i < Count(); ++i)
            if (_items[static_cast<size_t>(i)] == item)
                return RemoveAt(i);
        return false;
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _onAdd; }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _onRemove; }

private:
    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _onAdd;
    Subject<CollectionRemoveEvent<T>> _onRemove;
};

} // namespace Engine::Rx
