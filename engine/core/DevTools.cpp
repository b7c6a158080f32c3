/*
 * Collects debug lines and counts break and console-clear requests in the current runtime's
 * DevTools system. The static calls find that instance through Current, and EarlyUpdate later
 * removes lines by the same unscaled clock that stamped them.
 */
#include "engine/core/DevTools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
DevTools* Current() {
    return Runtime::HasCurrent() ? &Runtime::Current().GetSystem<DevTools>() : nullptr;
}
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

void DevTools::DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& colour, float duration,
                        bool depthTest) {
    auto* tools = Current();
    if (!tools || !Finite(start) || !Finite(end))
        return;
    // A negative or non-finite duration means one frame, as zero does.
    double keep = std::isfinite(duration) && duration > 0.0f ? duration : 0.0;
    // With duration 0 at time 10.0, Until is 10.0. The strict comparison in EarlyUpdate keeps the
    // line while the clock reads 10.0 and drops it at the first later reading.
    tools->_lines.push_back(
        Line{start, end, colour, Runtime::Current().GetTime().UnscaledTime + keep, depthTest});
}

void DevTools::Break() {
    if (auto* tools = Current())
        ++tools->_breaks;
}

void DevTools::ClearDeveloperConsole() {
    if (auto* tools = Current())
        ++tools->_clears;
}

void DevTools::EarlyUpdate() {
    if (!Runtime::HasCurrent())
        return;
    const double now = Runtime::Current().GetTime().UnscaledTime;
    std::erase_if(_lines, [now](const Line& line) { return line.Until < now; });
}

} // namespace Engine
