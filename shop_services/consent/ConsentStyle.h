#pragma once

#include <string>

#include "engine/render/Color.h"

namespace Engine {
class Toggle;
class Transform;
} // namespace Engine

// The look the privacy and settings popups share: link rows, the switch row and the art they show.
struct ConsentStyle {
    static inline const Engine::Color Link{0.27f, 0.47f, 0.78f, 1.0f};
    static inline const Engine::Color OffNote{0.93f, 0.87f, 0.80f, 1.0f};
    static inline const Engine::Color SwitchOff{0.72f, 0.72f, 0.75f, 1.0f};
    static inline const std::string ShieldSprite = "Sprites/Consent/shield";
    static inline const std::string DocumentSprite = "Sprites/Consent/document";

    // A switch (110 x 60 canvas units, its knob drawn while on) at the left of a row at height `y` of the
    // panel, with its label to the right.
    static Engine::Toggle* AddSwitch(Engine::Transform* panel, const std::string& name,
                                     const std::string& label, float y);
};
