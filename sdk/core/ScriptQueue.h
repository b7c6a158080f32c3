#pragma once

#include <deque>
#include <utility>

namespace Sdk {

// Scripted outcomes taken one per request in order; when none is queued the default answers.
template <typename T> class ScriptQueue {
public:
    explicit ScriptQueue(T fallback = T{}) : _default(std::move(fallback)) {}

    void Push(T item) { _items.push_back(std::move(item)); }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    const T* Front() const { return _items.empty() ? nullptr : &_items.front(); }

    T Next() {
        if (_items.empty())
            return _default;
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

    void SetDefault(T fallback) { _default = std::move(fallback); }
    const T& Default() const { return _default; }

private:
    std::deque<T> _items;
    T _default;
};

} // namespace Sdk
