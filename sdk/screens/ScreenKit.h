#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace Engine {
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace Sdk::ScreenKit {

// What the simulated SDK screens are built from. Sizes are in units of a 1080 x 1920 screen; positions
// are fractions of the parent (anchors), so the screens fit any window.

// A root canvas above everything the game draws, kept across scene loads (an ad outlives the scene that
// asked for it).
Engine::GameObject* MakeOverlayCanvas(const std::string& name, int sortingOrder);
// Destroys a screen's root canvas, if it is still there, and forgets it.
void DestroyRoot(Engine::WeakRef<Engine::GameObject>& root);
// A plain rectangle between two anchor points of its parent.
Engine::Image* AddPanel(Engine::GameObject* parent, const std::string& name, const Engine::Color& color,
                        glm::vec2 anchorMin, glm::vec2 anchorMax);
Engine::Text* AddLabel(Engine::GameObject* parent, const std::string& name, const std::string& text,
                       float size, const Engine::Color& color, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// A coloured button with a centred label.
Engine::Button* AddButton(Engine::GameObject* parent, const std::string& name, const std::string& label,
                          const Engine::Color& color, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          std::function<void()> onClick);

} // namespace Sdk::ScreenKit
