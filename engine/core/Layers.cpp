/*
 * Maps layer names to indices and back by position in one table, so its order must match the
 * constants in Layers.
 */
#include "engine/core/Layers.h"

namespace Engine {

namespace {
constexpr std::string_view kNames[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots are skipped, so an empty name gives -1, not 3.
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i)
        if (!kNames[i].empty() && kNames[i] == name)
            return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(std::size(kNames)))
        return "";
    return kNames[layer];
}

} // namespace Engine
