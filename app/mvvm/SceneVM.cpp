#include "app/mvvm/SceneVM.h"

namespace Shared::MVVM::Detail {

void SubscribeSceneContexts(Engine::Component& owner, std::function<void(std::shared_ptr<ISceneContext>)> fn) {
    // Wired to the message broker once the reactive layer is in.
    (void)owner;
    (void)fn;
}

} // namespace Shared::MVVM::Detail
