#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Life.h"

namespace Sdk {

// An SDK event with listeners bound to owners: a listener whose owner has gone is dropped, never called.
// Safe when a listener subscribes or unsubscribes (itself included) while the event is being emitted; such
// changes apply from the next Emit.
template <typename... Args> class Signal {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Id Subscribe(Engine::LifeRef owner, Listener fn) {
        Id id = _nextId++;
        _entries.push_back(Entry{id, std::move(owner), std::move(fn), true});
        return id;
    }
    void Unsubscribe(Id id) {
        for (auto& e : _entries)
            if (e.Key == id)
                e.Live = false;
        Compact();
    }
    void Clear() {
        for (auto& e : _entries)
            e.Live = false;
        Compact();
    }
    // Listeners still subscribed whose owner is alive.
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::count_if(
            _entries.begin(), _entries.end(), [](auto& e) { return e.Live && Engine::IsAlive(e.Owner); }));
    }

    // Calls every live listener in subscription order.
    void Emit(Args... args) {
        ++_depth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_entries[i].Live)
                continue;
            if (!Engine::IsAlive(_entries[i].Owner)) {
                _entries[i].Live = false;
                continue;
            }
            auto fn = _entries[i].Fn; // the listener may unsubscribe itself
            fn(args...);
        }
        --_depth;
        Compact();
    }

private:
    struct Entry {
        Id Key;
        Engine::LifeRef Owner;
        Listener Fn;
        bool Live;
    };
    void Compact() {
        if (_depth > 0)
            return;
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](auto& e) { return !e.Live; }),
                       _entries.end());
    }
    std::vector<Entry> _entries;
    Id _nextId = 1;
    int _depth = 0;
};

} // namespace Sdk
