#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/System.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
class Transform;
} // namespace Engine

// Our sprites are SVG sources ("Sprites/Item/coin" -> assets/Sprites/Item/coin.svg), drawn at the pixel size
// an image needs and cached per size. A path with no SVG goes to the engine's sprite library (PNG, JPG); a
// path with neither shows the engine's placeholder and is logged once. Reached through
// Runtime::GetSystem<SvgSpriteLibrary>().
class SvgSpriteLibrary : public Engine::System {
public:
    // The sprite drawn to fit `pixels` (its own aspect kept), or the library's PNG/JPG, or null.
    Engine::SpritePtr Load(std::string_view path, glm::ivec2 pixels);
    size_t CachedCount() const { return _cache.size(); }

    // Gives the image the sprite at `path`, sized for the image's rectangle; a missing sprite leaves the path
    // on the image, which then draws the placeholder. Returns whether a picture was found.
    static bool SetSprite(Engine::Image* image, std::string_view path);
    // A new image of `size` showing the sprite at `path` (template builders).
    static Engine::Image* CreateImage(const std::string& name, Engine::Transform* parent,
                                      std::string_view path, const glm::vec2& size,
                                      const glm::vec2& anchoredPosition = {0.0f, 0.0f});

private:
    std::map<std::string, Engine::SpritePtr, std::less<>> _cache;
};
