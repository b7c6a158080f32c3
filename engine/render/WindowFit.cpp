/*
 * Works out a window's drawable rectangle in the desktop's usable area: the frame's thickness is
 * taken off first, then the size is reduced if needed and centred in what remains.
 */
#include "engine/render/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Engine {

DesktopRect FitWindow(glm::ivec2 requested, const DesktopRect& usable, const WindowFrame& frame) {
    // At least 1 each, since both are divisors below.
    const int reqW = std::max(requested.x, 1), reqH = std::max(requested.y, 1);
    const int availW = usable.Width - frame.Left - frame.Right;
    const int availH = usable.Height - frame.Top - frame.Bottom;
    if (availW <= 0 || availH <= 0)
        return {usable.X + frame.Left, usable.Y + frame.Top, reqW, reqH};
    int w = reqW, h = reqH;
    // 1080x1920 asked in 1920x1000 available: height is tighter, so h = 1000, w = 562, and the
    // left margin is 679.
    if (w > availW || h > availH) {
        // The tighter side decides; the other follows the shape (rounded down, so it still fits).
        if (static_cast<long long>(availW) * reqH <= static_cast<long long>(availH) * reqW) {
            w = availW;
            h = static_cast<int>(static_cast<long long>(availW) * reqH / reqW);
        } else {
            h = availH;
            w = static_cast<int>(static_cast<long long>(availH) * reqW / reqH);
        }
        // A very thin shape can round down to 0.
        w = std::max(w, 1);
        h = std::max(h, 1);
    }
    return {usable.X + frame.Left + (availW - w) / 2, usable.Y + frame.Top + (availH - h) / 2, w, h};
}

} // namespace Engine
