#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The built-in object layers. Casts skip IgnoreRaycast.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static constexpr std::uint32_t Mask(int layer) { return 1u << layer; }
    static constexpr std::uint32_t AllButIgnoreRaycast = ~(1u << IgnoreRaycast);
};

} // namespace Engine
