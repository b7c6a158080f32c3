#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips the drawing of everything below it to its own rectangle (axis-aligned on the screen), and taps
// outside the rectangle do not reach what lies below it. Scroll views put one on their viewport.
class RectMask2D : public Component {};

} // namespace Engine
