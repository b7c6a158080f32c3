#include "engine/rx/RxLifetimeSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace Engine::Rx {

RxLifetimeSystem::RxLifetimeSystem() : _state(std::make_shared<State>()) {
    // The world outlives its systems' teardown only while empty, so the listener shares the state, never
    // this system.
    Runtime::Current().GetWorld().AddDestroyListener(
        [state = _state](Component* comp) { state->OnDestroyed(comp->InstanceId()); });
}

void RxLifetimeSystem::Bind(Component& owner, Disposable d) {
    const std::uint64_t id = owner.InstanceId();
    if (!owner.IsAlive() || id == _state->Dying) {
        d.Dispose();
        return;
    }
    Owned& owned = _state->ByOwner[id];
    owned.Items.push_back(std::move(d));
    // A long-lived owner that keeps making and ending subscriptions must not grow without bound.
    if (owned.Items.size() >= owned.PruneAt) {
        std::erase_if(owned.Items, [](const Disposable& x) { return x.IsDisposed(); });
        owned.PruneAt = std::max<size_t>(8, owned.Items.size() * 2);
    }
}

void RxLifetimeSystem::State::OnDestroyed(std::uint64_t ownerId) {
    auto it = ByOwner.find(ownerId);
    if (it == ByOwner.end())
        return;
    std::vector<Disposable> items = std::move(it->second.Items);
    ByOwner.erase(it);
    const std::uint64_t outer = Dying;
    Dying = ownerId;
    for (auto& d : items)
        d.Dispose();
    Dying = outer;
}

} // namespace Engine::Rx
