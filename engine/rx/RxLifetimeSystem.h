#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/System.h"
#include "engine/rx/Disposable.h"

namespace Engine::Rx {

// Ends subscriptions with the component they were added to: listens to the world's destroy report, which
// comes right after the component's OnDestroy, so a stream the component fires there still reaches its own
// subscribers, and nothing reaches them afterwards.
class RxLifetimeSystem : public System {
public:
    RxLifetimeSystem();

    // Disposes `d` when `owner` is destroyed, or at once when it already has been.
    void Bind(Component& owner, Disposable d);

private:
    struct Owned {
        std::vector<Disposable> Items;
        size_t PruneAt = 8;
    };
    struct State {
        std::unordered_map<std::uint64_t, Owned> ByOwner;
        std::uint64_t Dying = 0; // the owner whose subscriptions are being disposed
        void OnDestroyed(std::uint64_t ownerId);
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine::Rx
