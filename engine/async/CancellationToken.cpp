/*
 * Tokens and their source share one CancelState, which holds the flag and the callbacks waiting
 * for it. Cancelling sets the flag, runs the callbacks in registration order and empties the list.
 * A registration handle refers to its callback by id and removes it when disposed.
 */
#include "engine/async/CancellationToken.h"

#include <algorithm>

namespace Engine {

void Detail::CancelState::Cancel() {
    if (Cancelled)
        return;
    // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
    // meanwhile runs immediately.
    Cancelled = true;
    Notifying = true;
    // A callback may unregister others or itself: walk a copy, skipping entries removed meanwhile.
    auto pending = Callbacks;
    for (auto& [id, fn] : pending) {
        auto it =
            std::find_if(Callbacks.begin(), Callbacks.end(), [id = id](auto& e) { return e.first == id; });
        if (it == Callbacks.end())
            continue;
        if (fn)
            fn();
    }
    Callbacks.clear();
    Notifying = false;
}

void Detail::CancelState::Unregister(std::uint64_t id) {
    auto it = std::find_if(Callbacks.begin(), Callbacks.end(), [id](auto& e) { return e.first == id; });
    if (it != Callbacks.end())
        Callbacks.erase(it);
}

void CancellationRegistration::Dispose() {
    if (_id == 0)
        return;
    if (auto s = _state.lock())
        s->Unregister(_id);
    _id = 0;
    _state.reset();
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
    if (!_state)
        return {};
    if (_state->Cancelled) {
        if (fn)
            fn();
        return {};
    }
    // Ids start at 1, which leaves 0 to mark a handle with nothing to remove.
    auto id = _state->NextId++;
    _state->Callbacks.emplace_back(id, std::move(fn));
    return CancellationRegistration(_state, id);
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinked(const CancellationToken& a,
                                                                               const CancellationToken& b) {
    auto linked = std::make_shared<CancellationTokenSource>();
    // The parents' callback lists hold this lambda, and a weak pointer keeps them from prolonging
    // the linked state's life.
    std::weak_ptr<Detail::CancelState> weak = linked->_state;
    auto cancel = [weak] {
        if (auto s = weak.lock())
            s->Cancel();
    };
    // If a parent is already cancelled, Register runs the callback here and the source is returned
    // cancelled.
    linked->_links.push_back(a.Register(cancel));
    linked->_links.push_back(b.Register(cancel));
    return linked;
}

} // namespace Engine
