/*
 * Passes each scene context published on the default message broker to the given function, with
 * the subscription tied to the owner by AddTo.
 */
#include "app/scene/SceneVM.h"

#include "engine/rx/MessageBroker.h"

namespace Shared::MVVM::Detail {

void SubscribeSceneContexts(Engine::Component& owner,
                            std::function<void(std::shared_ptr<ISceneContext>)> fn) {
    Engine::Rx::MessageBroker::Default()
        .Receive<std::shared_ptr<ISceneContext>>()
        .Subscribe([fn = std::move(fn)](const std::shared_ptr<ISceneContext>& ctx) { fn(ctx); })
        .AddTo(&owner);
}

} // namespace Shared::MVVM::Detail
