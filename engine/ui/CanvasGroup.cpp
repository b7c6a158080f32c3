/*
 * Decides whether an object may be interacted with by checking enabled groups from the object
 * upwards, nearest first.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (auto& c : t->GetGameObject().Components()) {
            auto* g = c->Enabled() ? dynamic_cast<CanvasGroup*>(c.get()) : nullptr;
            if (!g)
                continue;
            if (!g->Interactable)
                return false;
            // Tested after Interactable, so a group that ignores its parents can still refuse by
            // itself.
            if (g->IgnoreParentGroups)
                return true;
        }
    }
    return true;
}

} // namespace Engine
