#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// Template builders take weak handles of the frame's parts, so their types come complete.
namespace Engine {
class GameObject;
class Text;
class Transform;
} // namespace Engine

// The parts every popup template shares, made by BuildPopupFrame.
struct PopupFrame {
    Engine::RectTransform* Panel = nullptr;
    Engine::Animator* Anim = nullptr;
    Engine::Button* CloseBtn = nullptr;
};

// The look of popup templates.
struct PopupStyle {
    static inline const Engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.55f};
    static inline const Engine::Color Panel{0.98f, 0.96f, 0.91f, 1.0f};
    static inline const Engine::Color Ink{0.18f, 0.16f, 0.22f, 1.0f};
    static inline const Engine::Color Yes{0.26f, 0.63f, 0.33f, 1.0f};
    static inline const Engine::Color No{0.55f, 0.56f, 0.60f, 1.0f};
    static inline const Engine::Color Close{0.86f, 0.33f, 0.30f, 1.0f};
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float HideSeconds = 0.2f;
};

// Dresses a template's root as a popup: full-screen, a dim backdrop that leaves taps to the popup host's
// blocker, a centred panel of `panelSize`, an animator whose "Show" and "Hide" states fade and scale the
// popup (hidden until "Show" plays), and a close button at the panel's top-right corner.
PopupFrame BuildPopupFrame(Engine::GameObject& root, const glm::vec2& panelSize);

// The label of a button made by the UI factory (its child "Text"), or null.
Engine::Text* LabelOf(Engine::Button* button);

// A centred text of the panel at a height (canvas units from the panel's centre).
Engine::Text* AddPopupText(Engine::Transform* panel, const std::string& name, float fontSize,
                           const glm::vec2& size, float y);
