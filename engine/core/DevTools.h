#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/System.h"

namespace Engine {

// Developer aids of the running engine: lines put into the scene for a while, break requests, and clearing
// the developer console. A shipped build draws nothing from them; they are kept here so that a debug view or
// a test can read them. Every static call does nothing when no runtime exists.
class DevTools : public System {
public:
    struct Line {
        glm::vec3 Start{0.0f};
        glm::vec3 End{0.0f};
        glm::vec4 Colour{1.0f};
        double Until =
            0.0; // unscaled clock time after which the line goes (kept through the frame it was drawn in)
        bool DepthTest = true;
    };

    static void DrawLine(const glm::vec3& start, const glm::vec3& end,
                         const glm::vec4& colour = glm::vec4(1.0f), float duration = 0.0f,
                         bool depthTest = true);
    // Asks the frame loop to pause at the end of this frame (a desktop run may ignore it).
    static void Break();
    static void ClearDeveloperConsole();

    const std::vector<Line>& Lines() const { return _lines; }
    int BreakRequests() const { return _breaks; }
    int ConsoleClears() const { return _clears; }

    // Drops the lines whose time is over, before the new frame draws any.
    void EarlyUpdate() override;

private:
    std::vector<Line> _lines;
    int _breaks = 0;
    int _clears = 0;
};

} // namespace Engine
