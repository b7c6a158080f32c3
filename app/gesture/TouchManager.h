#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"

// Multi-touch fingers by id, refreshed once per frame, and the pinch distance. Static only.
class TouchManager {
public:
    struct TouchInfo {
        glm::vec2 TouchPos{0.0f};
        Engine::TouchPhase Phase = Engine::TouchPhase::Began;
        int TouchId = 0;
        bool IsTouchEnd = false;
    };
    enum class ControlPhase { None = 0, Began = 1, Moved = 2, Ended = 3 };

    static constexpr glm::vec2 INVAILD_POSITION{-1.0f, -1.0f};
    static constexpr float INVAILD_PINCH_DISTANCE = -1.0f;
    static constexpr int INVALID_TOUCH_ID = -1;

    TouchManager() = delete;

    // Once per frame, from the current runtime's touches (or the given ones). An ended touch stays for the
    // frame it ended in and leaves at the next update.
    static void UpdateTouchIds();
    static void UpdateTouchIds(const std::vector<Engine::Touch>& touches);
    // The ids that began in the last update.
    static const std::vector<int>& BeganTouchIds() { return m_beganTouchIds; }
    static std::optional<TouchInfo> GetTouchInfo(int touchId);
    // Empties the table and the removal list.
    static void ResetTouchInfo();

    // Of the first tracked touch: none without one; Began; Moved for moved or stationary; Ended; None for
    // cancelled.
    static ControlPhase GetPhase();
    // The first touch's position while GetPhase is not None, else INVAILD_POSITION.
    static glm::vec2 GetPosition();
    // Between the first two touches; INVAILD_PINCH_DISTANCE with fewer than two.
    static float GetPinchDistance();

private:
    // In arrival order, so "first" is the finger that has been down longest.
    static inline std::vector<TouchInfo> m_touchIdTable;
    static inline std::vector<int> m_removeTouchIds;
    static inline std::vector<int> m_beganTouchIds;
};
