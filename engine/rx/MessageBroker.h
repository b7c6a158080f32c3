#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/rx/Subject.h"

namespace Engine::Rx {

// Typed messages between components that don't know each other: Publish sends a message to every current
// subscriber of exactly its type, synchronously and in subscription order, and returns after the last.
// A handler may publish (delivered in full before its own publish returns) or unsubscribe itself or others:
// a subscription added during a delivery hears from the next message on, one ended during it hears nothing
// more; no other subscriber is skipped.
class MessageBroker {
public:
    // The process-wide broker.
    static MessageBroker& Default();
    // Drops every channel of the default broker, so no subscription of an earlier test hears anything.
    static void ResetForTests();

    template <typename T> void Publish(const T& message) {
        const size_t slot = Slot<T>();
        if (slot < _channels.size() && _channels[slot])
            static_cast<Detail::SubjectState<T>*>(_channels[slot].get())->OnNext(message);
    }

    template <typename T> Observable<T> Receive() {
        static_assert(std::is_same_v<T, std::decay_t<T>>, "receive a message type, not a reference");
        const size_t slot = Slot<T>();
        if (slot >= _channels.size())
            _channels.resize(slot + 1);
        if (!_channels[slot])
            _channels[slot] = std::make_shared<Detail::SubjectState<T>>();
        return Observable<T>(std::static_pointer_cast<Detail::SubjectState<T>>(_channels[slot]));
    }

private:
    // A small index per message type, so a publish is a vector lookup.
    template <typename T> static size_t Slot() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();

    std::vector<std::shared_ptr<void>> _channels;
};

} // namespace Engine::Rx
