#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (auto* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            if (!g->Interactable)
                return false;
            if (g->IgnoreParentGroups)
                return true;
        }
    }
    return true;
}

} // namespace Engine
