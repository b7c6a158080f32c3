#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Kel::GiftBox {

// The clear popup's gift box (GiftBoxAnimView) and the plain box (GiftBoxView).
struct GiftBoxTemplates {
    static inline const std::string AnimViewPath = "Prefabs/GiftBox/GiftBoxAnimView";
    static inline const std::string ViewPath = "Prefabs/GiftBox/GiftBoxView";
    static inline const std::string Atlas = "Sprites/GiftBox";
    static void Register(Engine::Runtime& runtime);
};

} // namespace Kel::GiftBox
