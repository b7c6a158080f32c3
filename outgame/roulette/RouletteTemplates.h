#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Kel::Roulette {

// The roulette panel, its sector and label templates, and the demo scene.
struct RouletteTemplates {
    static inline const std::string PanelPath = "Prefabs/Roulette/RoulettePanel";
    static inline const std::string CellPath = "Prefabs/Roulette/RateCell";
    static inline const std::string LabelPath = "Prefabs/Roulette/Magnification";
    static inline const std::string DemoSceneName = "RouletteDemo";
    static void Register(Engine::Runtime& runtime);
};

} // namespace Kel::Roulette
