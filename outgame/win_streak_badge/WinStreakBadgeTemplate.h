#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Kel::WinStreak {

// The win-streak badge template: a flame with the count, a title, a "BEST" ribbon and a thunder bolt.
struct WinStreakBadgeTemplate {
    static inline const std::string Path = "Prefabs/WinStreak/WinStreakBadge";
    static void Register(Engine::Runtime& runtime);
};

} // namespace Kel::WinStreak
