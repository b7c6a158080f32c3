/*
 * Keeps posted callbacks in one list and, in EarlyUpdate, moves those that are due into a local
 * list before calling them. A callback may therefore post or cancel without disturbing the walk.
 * Cancel reaches only items still in the main list, so it cannot stop one already taken out for
 * the current pass.
 */
#include "engine/async/Dispatcher.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

std::uint64_t Dispatcher::Post(std::function<void()> fn, double delaySeconds) {
    auto id = _nextId++;
    _items.push_back(
        Item{id, Time::UnscaledNow() + std::max(0.0, delaySeconds), Time::Frame(), false, {}, std::move(fn)});
    return id;
}

std::uint64_t Dispatcher::PostFor(LifeRef owner, std::function<void()> fn, double delaySeconds) {
    auto id = _nextId++;
    _items.push_back(Item{id, Time::UnscaledNow() + std::max(0.0, delaySeconds), Time::Frame(), true,
                          std::move(owner), std::move(fn)});
    return id;
}

void Dispatcher::Cancel(std::uint64_t id) {
    _items.erase(std::remove_if(_items.begin(), _items.end(), [id](auto& i) { return i.Id == id; }),
                 _items.end());
}

void Dispatcher::EarlyUpdate() {
    double now = Time::UnscaledNow();
    long long frame = Time::Frame();
    std::vector<Item> due;
    for (size_t i = 0; i < _items.size();) {
        // An item posted in frame 5 is first considered in frame 6, even with zero delay.
        if (_items[i].PostedFrame < frame && _items[i].Due <= now + 1e-7) {
            due.push_back(std::move(_items[i]));
            _items.erase(_items.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Posting order decides delivery order among answers due in the same frame.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.Id < b.Id; });
    for (auto& item : due) {
        // Tested just before each call, because an earlier callback in this pass may have ended
        // the owner.
        if (item.HasOwner && !IsAlive(item.Owner))
            continue;
        if (item.Fn)
            item.Fn();
    }
}

} // namespace Engine
