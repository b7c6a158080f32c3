#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Kel::DailyMission {

// The daily-mission panel (three mission rows, the time left today, the reward box and its display) and the
// reward thumbnail the display copies.
struct DailyMissionPanelTemplate {
    static inline const std::string Path = "Prefabs/DailyMission/DailyMissionPanel";
    static constexpr int CellCount = 3;
    static void Register(Engine::Runtime& runtime);
};

} // namespace Kel::DailyMission
