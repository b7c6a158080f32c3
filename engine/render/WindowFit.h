#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// A rectangle of the desktop in screen pixels (top-left origin, as the desktop gives it).
struct DesktopRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const DesktopRect&) const = default;
};

// The window manager's frame around a window's drawable area.
struct WindowFrame {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
};

// The phone's shape, width to height: a window asked for with no size opens at it.
inline constexpr glm::ivec2 PhoneAspect{9, 16};

// Where a window of the requested drawable size goes in the desktop's usable area: shrunk (its shape kept)
// until it and its frame fit, never grown, and centred. An empty area keeps the requested size at the
// area's corner.
DesktopRect FitWindow(glm::ivec2 requested, const DesktopRect& usable, const WindowFrame& frame);

} // namespace Engine
