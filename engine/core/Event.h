#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

struct Unit {
    bool operator==(const Unit&) const = default;
};

// A listener list of the kind UI widgets expose (a button's click, a toggle's change). Safe when a listener
// adds or removes listeners, itself included, during Invoke: changes apply to the next Invoke.
template <typename... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Listener fn) {
        Id id = _nextId++;
        _listeners.push_back({id, std::move(fn), true});
        return id;
    }
    void RemoveListener(Id id) {
        for (auto& l : _listeners)
            if (l.Id == id)
                l.Live = false;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : _listeners)
            l.Live = false;
        Compact();
    }
    size_t ListenerCount() const {
        return static_cast<size_t>(
            std::count_if(_listeners.begin(), _listeners.end(), [](auto& l) { return l.Live; }));
    }
    void Invoke(Args... args) {
        ++_depth;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_listeners[i].Live)
                continue;
            auto fn = _listeners[i].Fn; // the listener may remove itself
            fn(args...);
        }
        --_depth;
        Compact();
    }

private:
    struct Entry {
        std::uint64_t Id;
        Listener Fn;
        bool Live;
    };
    void Compact() {
        if (_depth > 0)
            return;
        _listeners.erase(
            std::remove_if(_listeners.begin(), _listeners.end(), [](auto& l) { return !l.Live; }),
            _listeners.end());
    }
    std::vector<Entry> _listeners;
    Id _nextId = 1;
    int _depth = 0;
};

} // namespace Engine
