#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace Engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;

// Ready-made UI pieces for scene and template builders (and tests). Every object gets a RectTransform;
// sizes and positions are canvas units, anchored at the parent's centre unless stated.
struct UiFactory {
    // A screen canvas scaled against a portrait reference resolution.
    static GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0,
                                    const glm::vec2& referenceResolution = {540.0f, 960.0f},
                                    float match = 0.0f, Transform* parent = nullptr);
    static RectTransform* CreateRect(const std::string& name, Transform* parent, const glm::vec2& size,
                                     const glm::vec2& anchoredPosition = {0.0f, 0.0f});
    static Image* CreateImage(const std::string& name, Transform* parent, const glm::vec2& size,
                              const Color& color = Colors::White,
                              const glm::vec2& anchoredPosition = {0.0f, 0.0f});
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text,
                            float fontSize, const glm::vec2& size, const Color& color = Colors::Black);
    // A text placed at anchoredPosition in its box, aligned by anchor (centred by default).
    static Text* CreateLabel(const std::string& name, Transform* parent, const std::string& text,
                             float fontSize, const glm::vec2& size, const glm::vec2& anchoredPosition,
                             const Color& color, TextAnchor anchor = TextAnchor::MiddleCenter);
    // A button with an image background and a centred label child named "Text".
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                const glm::vec2& size, const Color& background = Colors::White,
                                const Color& labelColor = Colors::Black,
                                const glm::vec2& anchoredPosition = {0.0f, 0.0f});
    // A full-parent transparent image that takes every tap (an input blocker).
    static Image* CreateBlocker(const std::string& name, Transform* parent);
    // A vertical scroll view: the object itself is the clipped viewport; its child "Content" (top
    // anchored, full width) holds a vertical layout and grows with its children.
    static ScrollRect* CreateScrollView(const std::string& name, Transform* parent, const glm::vec2& size,
                                        float spacing = 0.0f);
};

} // namespace Engine
