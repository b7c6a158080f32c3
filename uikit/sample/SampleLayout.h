#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"

class BaseButton;
namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace UISample {

// The look every sample scene shares, on a 1080 x 1920 portrait canvas: a title bar with a back button,
// the content in between and a banner area along the bottom (hidden until a scene shows it).
struct SampleLayout {
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;
    static constexpr float HeaderHeight = 170.0f;
    static constexpr float BannerHeight = 160.0f;

    struct Screen {
        Engine::GameObject* Root = nullptr;  // carries the scene's view-model
        Engine::Transform* Canvas = nullptr; // content goes here, centred on the canvas
        Engine::WeakRef<BaseButton> Back;
        Engine::WeakRef<Engine::GameObject> BannerArea;
    };
    static Screen Make(const std::string& title);

    // A labelled button (white bold label unless told) with its BaseButton.
    static Engine::WeakRef<BaseButton> MakeButton(const std::string& name, Engine::Transform* parent,
                                                  const std::string& label, const glm::vec2& size,
                                                  const glm::vec2& position, const Engine::Color& color);

    static inline const Engine::Color Ink{0.16f, 0.20f, 0.30f, 1.0f};
    static inline const Engine::Color Accent{0.20f, 0.48f, 0.86f, 1.0f};
    static inline const Engine::Color Paper{0.94f, 0.95f, 0.98f, 1.0f};
};

} // namespace UISample
