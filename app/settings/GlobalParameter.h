#pragma once

#include <string>

#include <glm/vec2.hpp>

// Fixed numbers of the app: frame rate, time-outs, the re-press guard, the daily boundary.
struct GlobalParameter {
    static constexpr int Fps = 60;
    // Seconds before a master-data request gives up.
    static constexpr int TimeOutSeconds = 30;
    // Reference screen for aspect fitting.
    static constexpr glm::vec2 ScreenSize{640.0f, 1136.0f};
    // Seconds a button ignores presses after an accepted one.
    static constexpr float DefendChatteringDuringSec = 0.3f;
    // Hour of the daily reset (0: local midnight).
    static constexpr int DateLineHour = 0;
    // A stored time that means "no time".
    static inline const std::string MasterNone = "0";
};
