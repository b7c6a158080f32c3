#include "engine/rx/MessageBroker.h"

namespace Engine::Rx {

namespace {
MessageBroker& DefaultSlot() {
    static MessageBroker broker;
    return broker;
}
} // namespace

MessageBroker& MessageBroker::Default() {
    return DefaultSlot();
}

void MessageBroker::ResetForTests() {
    // Swapped out first: a channel's last owner may be a subscriber that publishes from its destructor.
    auto old = std::move(DefaultSlot()._channels);
    DefaultSlot()._channels.clear();
}

size_t MessageBroker::NextSlot() {
    static size_t next = 0;
    return next++;
}

} // namespace Engine::Rx
