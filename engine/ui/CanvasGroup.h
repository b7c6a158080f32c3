#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Fades, disables and lets taps through a whole UI subtree. Groups multiply down the tree until one that
// ignores its parents.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // Whether every enabled group at or above `object` allows interaction (true with none).
    static bool AllowsInteraction(const GameObject& object);
};

} // namespace Engine
