#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

// The enabled members of one kind (cameras, renderers, canvases) in the order they were enabled. Drawing
// never runs game code while it walks a registry, so the list is not changed during a walk.
template <typename T> class Registry {
public:
    void Add(T* item) {
        if (std::find(_items.begin(), _items.end(), item) == _items.end())
            _items.push_back(item);
    }
    void Remove(T* item) { _items.erase(std::remove(_items.begin(), _items.end(), item), _items.end()); }
    const std::vector<T*>& Items() const { return _items; }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<T*> _items;
};

} // namespace Engine
